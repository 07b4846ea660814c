/*
 * Sweeps a line upward over the sorted sites and collects a triangle whenever a circle event
 * removes an arc from the beach line. Run takes the lower of the next site and the lowest queued
 * circle event: a site adds two half-edges, a circle event replaces two by one, and both then
 * queue the new crossings with the neighbours. The hash only gives a starting point for searching
 * the beach line. Half-edges and edges are named by index and never erased from their vectors, so
 * an index stays valid.
 */
#include "src/world/VoronoiDiagramSweep.h"

#include <cmath>
#include <optional>

namespace ff {

namespace {

using Point = VoronoiDiagramSweep::Point;

constexpr int kNone = -1;
// The edge of a half-edge taken off the beach line; hash slots that still point at it are stale.
constexpr int kDeleted = -2;

enum class Side { Left, Right };

// Sweep order: lower y first, then lower x.
bool SortsBefore(Point a, Point b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Slot of value in [low, low + extent) split into count slots; a zero extent maps to slot 0.
int SlotOf(double value, double low, double extent, int count) {
    // A zero extent divides to infinity or NaN. With low 2, extent 10 and 8 slots, the value 7
    // gives 4.0, so slot 4.
    double t = (value - low) / extent * count;
    if (!std::isfinite(t) || t < 0.0) return 0;
    if (t >= count - 1) return count - 1;
    return static_cast<int>(t);
}

// Bisector a·x + b·y = c of sites left and right; a or b is exactly 1.
struct Edge {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
    int left = kNone;
    int right = kNone;
};

struct Halfedge {
    int left = kNone;  // beach line neighbours
    int right = kNone;
    int next = kNone;  // next entry of its queue bucket
    int edge = kNone;  // kNone for the beach line ends and the bucket heads
    Side side = Side::Left;
    bool queued = false;
    Point vertex;        // its pending circle event
    double ystar = 0.0;  // sweep position of that event
};

class Sweep {
public:
    explicit Sweep(const std::vector<Point>& sites);
    std::vector<DelaunayTriangle> Run();

private:
    void SiteEvent(int site);
    void CircleEvent();

    int NewHalfedge(int edge, Side side);
    int Bisect(int s0, int s1);
    int LeftRegion(int he) const;
    int RightRegion(int he) const;
    std::optional<Point> Intersect(int h0, int h1) const;
    bool IsLeftOf(int he, Point p) const;

    int HashAt(int slot);
    int LeftNeighbour(Point p);
    void InsertRightOf(int at, int he);
    void Remove(int he);

    void Enqueue(int he, Point vertex, double offset);
    void Dequeue(int he);
    Point QueueMin();
    int ExtractMin();

    const std::vector<Point>& sites;
    std::vector<Edge> edges;
    std::vector<Halfedge> halfedges;
    std::vector<DelaunayTriangle> triangles;

    double xmin = 0.0, width = 0.0, ymin = 0.0, height = 0.0;
    std::vector<int> hash;
    int leftEnd = kNone, rightEnd = kNone;
    std::vector<int> buckets;  // bucket head half-edges
    int queueCount = 0;
    // No bucket below this one holds an event; Enqueue lowers it and QueueMin moves it up.
    int queueMin = 0;
};

Sweep::Sweep(const std::vector<Point>& sites_) : sites(sites_) {
    double xmax = sites.front().x;
    xmin = xmax;
    for (Point s : sites) {
        xmin = std::min(xmin, s.x);
        xmax = std::max(xmax, s.x);
    }
    width = xmax - xmin;
    ymin = sites.front().y;
    height = sites.back().y - ymin;

    // For 96 sites k is 10, which gives 40 queue buckets and 20 hash slots.
    int k = static_cast<int>(std::sqrt(static_cast<double>(sites.size()) + 4.0));
    halfedges.reserve(4 * sites.size() + 6 * k);
    buckets.resize(4 * k);
    for (int& head : buckets) head = NewHalfedge(kNone, Side::Left);
    leftEnd = NewHalfedge(kNone, Side::Left);
    rightEnd = NewHalfedge(kNone, Side::Left);
    halfedges[leftEnd].right = rightEnd;
    halfedges[rightEnd].left = leftEnd;
    hash.assign(2 * k, kNone);
    hash.front() = leftEnd;
    hash.back() = rightEnd;
}

std::vector<DelaunayTriangle> Sweep::Run() {
    // Site 0 is the bottom-most site: the region of every edgeless half-edge.
    int newSite = 1;
    const int siteCount = static_cast<int>(sites.size());
    while (true) {
        bool haveEvent = queueCount > 0;
        // A tie goes to the circle event. QueueMin is asked only when an event is queued, because
        // it reads the first entry without checking.
        if (newSite < siteCount && (!haveEvent || SortsBefore(sites[newSite], QueueMin()))) {
            SiteEvent(newSite++);
        } else if (haveEvent) {
            CircleEvent();
        } else {
            break;
        }
    }
    // Empties the member, so a Sweep is good for one run.
    return std::move(triangles);
}

// Splits the arc between lbnd and rbnd, so that the beach line reads old site, new site, old site
// across the two halves of one bisector.
void Sweep::SiteEvent(int site) {
    Point p = sites[site];
    int lbnd = LeftNeighbour(p);
    int rbnd = halfedges[lbnd].right;
    int edge = Bisect(RightRegion(lbnd), site);

    int bisector = NewHalfedge(edge, Side::Left);
    InsertRightOf(lbnd, bisector);
    if (auto v = Intersect(lbnd, bisector)) {
        // A half-edge holds one pending event. The old one must go first, as Dequeue finds its
        // bucket through the ystar that Enqueue overwrites.
        Dequeue(lbnd);
        Enqueue(lbnd, *v, Distance(*v, p));
    }
    int rightHalf = NewHalfedge(edge, Side::Right);
    InsertRightOf(bisector, rightHalf);
    if (auto v = Intersect(rightHalf, rbnd)) Enqueue(rightHalf, *v, Distance(*v, p));
}

void Sweep::CircleEvent() {
    int lbnd = ExtractMin();
    int llbnd = halfedges[lbnd].left;
    int rbnd = halfedges[lbnd].right;
    // A queued half-edge always has an edged right neighbour; refuse anything else rather than
    // walk off the beach line.
    if (rbnd == rightEnd || halfedges[rbnd].edge < 0) return;
    int rrbnd = halfedges[rbnd].right;

    // Read before Remove, which marks the half-edges deleted and would make both regions 0.
    int bottom = LeftRegion(lbnd);
    int top = RightRegion(rbnd);
    triangles.push_back({{bottom, top, RightRegion(lbnd)}, {}});

    Remove(lbnd);
    // rbnd ends here, so a crossing it still waits for cannot happen; lbnd was already extracted.
    Dequeue(rbnd);
    Remove(rbnd);

    Side side = Side::Left;
    // Bisect gets the lower site first, so an edge's right site is its higher one, as Intersect
    // and IsLeftOf expect. Turning the side along with the swap keeps the beach line order: with
    // bottom at y 5 and top at y 3, the Right half still has the site at 5 on its left.
    if (sites[bottom].y > sites[top].y) {
        std::swap(bottom, top);
        side = Side::Right;
    }
    int bisector = NewHalfedge(Bisect(bottom, top), side);
    InsertRightOf(llbnd, bisector);
    if (auto v = Intersect(llbnd, bisector)) {
        Dequeue(llbnd);
        Enqueue(llbnd, *v, Distance(*v, sites[bottom]));
    }
    if (auto v = Intersect(bisector, rrbnd)) Enqueue(bisector, *v, Distance(*v, sites[bottom]));
}

int Sweep::NewHalfedge(int edge, Side side) {
    Halfedge he;
    he.edge = edge;
    he.side = side;
    halfedges.push_back(he);
    return static_cast<int>(halfedges.size()) - 1;
}

// Scales the larger of dx and dy to 1, so distinct sites never divide by zero. For (0, 0) and (4,
// 2) c is 10 before scaling, and the result is x + 0.5y = 2.5, which the midpoint (2, 1) meets.
int Sweep::Bisect(int s0, int s1) {
    Point p0 = sites[s0], p1 = sites[s1];
    double dx = p1.x - p0.x, dy = p1.y - p0.y;
    Edge e;
    e.left = s0;
    e.right = s1;
    e.c = p0.x * dx + p0.y * dy + (dx * dx + dy * dy) * 0.5;
    if (std::fabs(dx) > std::fabs(dy)) {
        e.a = 1.0;
        e.b = dy / dx;
        e.c /= dx;
    } else {
        e.b = 1.0;
        e.a = dx / dy;
        e.c /= dy;
    }
    edges.push_back(e);
    return static_cast<int>(edges.size()) - 1;
}

int Sweep::LeftRegion(int he) const {
    const Halfedge& h = halfedges[he];
    if (h.edge < 0) return 0;
    return h.side == Side::Left ? edges[h.edge].left : edges[h.edge].right;
}

int Sweep::RightRegion(int he) const {
    const Halfedge& h = halfedges[he];
    if (h.edge < 0) return 0;
    return h.side == Side::Left ? edges[h.edge].right : edges[h.edge].left;
}

std::optional<Point> Sweep::Intersect(int h0, int h1) const {
    if (h0 < 0 || h1 < 0) return std::nullopt;
    int e0 = halfedges[h0].edge, e1 = halfedges[h1].edge;
    if (e0 < 0 || e1 < 0) return std::nullopt;
    const Edge& a = edges[e0];
    const Edge& b = edges[e1];
    // Edges that share their higher site, such as the two halves of one bisector, count as not
    // crossing.
    if (a.right == b.right) return std::nullopt;
    double det = a.a * b.b - a.b * b.a;
    if (-1e-10 < det && det < 1e-10) return std::nullopt;
    Point p{(a.c * b.b - b.c * a.b) / det, (b.c * a.a - a.c * b.a) / det};

    // The half-edge whose top site is lower decides on which side of it the crossing must lie.
    bool firstDecides = SortsBefore(sites[a.right], sites[b.right]);
    const Halfedge& decider = halfedges[firstDecides ? h0 : h1];
    const Edge& edge = firstDecides ? a : b;
    bool rightOfSite = p.x >= sites[edge.right].x;
    // A left half lies left of its top site, a right half from the site rightward. With the site
    // at x 4, a crossing at x 6 counts for the right half only.
    if (rightOfSite == (decider.side == Side::Left)) return std::nullopt;
    return p;
}

// Fortune's test: true when p lies to the right of the half-edge.
bool Sweep::IsLeftOf(int he, Point p) const {
    // he must carry an edge, so callers rule out both beach line ends first.
    const Halfedge& h = halfedges[he];
    const Edge& e = edges[h.edge];
    Point top = sites[e.right];
    bool rightOfSite = p.x > top.x;
    if (rightOfSite && h.side == Side::Left) return true;
    if (!rightOfSite && h.side == Side::Right) return false;

    bool above;
    if (e.a == 1.0) {
        double dyp = p.y - top.y;
        double dxp = p.x - top.x;
        bool fast = false;
        if ((!rightOfSite && e.b < 0.0) || (rightOfSite && e.b >= 0.0)) {
            above = dyp >= e.b * dxp;
            fast = above;
        } else {
            above = p.x + p.y * e.b > e.c;
            if (e.b < 0.0) above = !above;
            if (!above) fast = true;
        }
        // The cheap comparisons above did not settle it, so the curve itself is tested. dxs is not
        // zero, because a is 1 only when the sites differ in x.
        if (!fast) {
            double dxs = top.x - sites[e.left].x;
            above = e.b * (dxp * dxp - dyp * dyp) < dxs * dyp * (1.0 + 2.0 * dxp / dxs + e.b * e.b);
            if (e.b < 0.0) above = !above;
        }
    } else {
        // The point (p.x, yl) lies on the bisector; above means that p is farther from it than the
        // top site is. For sites (0, 0) and (0, 2) and p (3, 4), yl is 1 and 9 > 10 fails, so p
        // lies to the right of the right half.
        double yl = e.c - e.a * p.x;
        double t1 = p.y - yl;
        double t2 = p.x - top.x;
        double t3 = yl - top.y;
        above = t1 * t1 > t2 * t2 + t3 * t3;
    }
    return h.side == Side::Left ? above : !above;
}

int Sweep::HashAt(int slot) {
    if (slot < 0 || slot >= static_cast<int>(hash.size())) return kNone;
    int he = hash[slot];
    if (he != kNone && halfedges[he].edge == kDeleted) {
        hash[slot] = kNone;
        return kNone;
    }
    return he;
}

int Sweep::LeftNeighbour(Point p) {
    const int slots = static_cast<int>(hash.size());
    int slot = SlotOf(p.x, xmin, width, slots);
    // The first and last slots always hold the beach line ends, so the probe ends.
    int he = HashAt(slot);
    // Probes outward in turn: from slot 5 it tries 4, 6, 3, 7. Slots off the table read as empty.
    for (int i = 1; he == kNone; ++i) {
        he = HashAt(slot - i);
        if (he == kNone) he = HashAt(slot + i);
    }
    // Walks to the last half-edge that p lies to the right of, or to leftEnd. Each loop moves
    // before it tests and checks for the end first, so IsLeftOf never gets an end.
    if (he == leftEnd || (he != rightEnd && IsLeftOf(he, p))) {
        do {
            he = halfedges[he].right;
        } while (he != rightEnd && IsLeftOf(he, p));
        he = halfedges[he].left;
    } else {
        do {
            he = halfedges[he].left;
        } while (he != leftEnd && !IsLeftOf(he, p));
    }
    if (slot > 0 && slot < slots - 1) hash[slot] = he;
    return he;
}

void Sweep::InsertRightOf(int at, int he) {
    int right = halfedges[at].right;
    halfedges[he].left = at;
    halfedges[he].right = right;
    halfedges[right].left = he;
    halfedges[at].right = he;
}

void Sweep::Remove(int he) {
    Halfedge& h = halfedges[he];
    halfedges[h.left].right = h.right;
    halfedges[h.right].left = h.left;
    h.left = h.right = kNone;
    h.edge = kDeleted;
}

void Sweep::Enqueue(int he, Point vertex, double offset) {
    Halfedge& h = halfedges[he];
    h.queued = true;
    h.vertex = vertex;
    // The sweep meets the event at the top of the circle: a vertex at y 3 with radius 2 waits for
    // y 5.
    h.ystar = vertex.y + offset;
    int bucket = SlotOf(h.ystar, ymin, height, static_cast<int>(buckets.size()));
    queueMin = std::min(queueMin, bucket);
    // Ordered by ystar, then vertex x; an equal entry stays ahead of the new one.
    int last = buckets[bucket];
    for (int next = halfedges[last].next; next != kNone; next = halfedges[last].next) {
        const Halfedge& n = halfedges[next];
        if (!(h.ystar > n.ystar || (h.ystar == n.ystar && vertex.x > n.vertex.x))) break;
        last = next;
    }
    h.next = halfedges[last].next;
    halfedges[last].next = he;
    ++queueCount;
}

void Sweep::Dequeue(int he) {
    Halfedge& h = halfedges[he];
    if (!h.queued) return;
    int last = buckets[SlotOf(h.ystar, ymin, height, static_cast<int>(buckets.size()))];
    while (halfedges[last].next != kNone && halfedges[last].next != he) last = halfedges[last].next;
    if (halfedges[last].next == he) {
        halfedges[last].next = h.next;
        --queueCount;
    }
    h.next = kNone;
    h.queued = false;
}

// Needs a non-empty queue. Returns the event's sweep position as y rather than the vertex's own,
// so Run can compare it with a site.
Point Sweep::QueueMin() {
    const int last = static_cast<int>(buckets.size()) - 1;
    while (queueMin < last && halfedges[buckets[queueMin]].next == kNone) ++queueMin;
    const Halfedge& h = halfedges[halfedges[buckets[queueMin]].next];
    return {h.vertex.x, h.ystar};
}

int Sweep::ExtractMin() {
    QueueMin();
    int head = buckets[queueMin];
    int he = halfedges[head].next;
    halfedges[head].next = halfedges[he].next;
    halfedges[he].next = kNone;
    halfedges[he].queued = false;
    --queueCount;
    return he;
}

}  // namespace

std::vector<DelaunayTriangle> VoronoiDiagramSweep::Triangulate(const std::vector<Point>& sites) {
    // Also keeps the constructor from reading the front of an empty list.
    if (sites.size() < 3) return {};
    return Sweep(sites).Run();
}

}  // namespace ff
