// How the siege tower comes down as its pieces are shot away. By index: 0 the roof with the
// lightning rod, 1 and 3 the top storey's front and back posts, 2 the top floor, 4 the top
// storey's crate; 5 and 6 the middle storey's posts, 7 the middle floor, 8 its crate; 9 and 10 the
// lower storey's posts, 11 and 12 its cross braces, 13 the base deck. The deck's outline is off
// while the frame's bottom collider carries the crew, so the rules that ask whether it is gone
// look at its object only.
#include <initializer_list>

#include "engine/physics/PolygonCollider2D.h"
#include "src/vehicles/SiegeTower.h"

namespace ff {

namespace {
constexpr int kBaseDeck = SiegeTower::kPieces - 1;
}  // namespace

bool SiegeTower::PieceMissing(int index) const {
    const Ref<Rigidbody2D>& piece = destroyables[static_cast<size_t>(index)];
    return !piece || !piece->gameObject()->activeSelf();
}

bool SiegeTower::PieceGone(int index) const {
    if (PieceMissing(index)) return true;
    const Ref<Collider2D>& outline = pieceColliders[static_cast<size_t>(index)];
    return outline && !outline->enabled();
}

bool SiegeTower::PieceLoose(int index) const {
    const Ref<Rigidbody2D>& piece = destroyables[static_cast<size_t>(index)];
    return !piece || piece->bodyType() == RigidbodyType2D::Dynamic;
}

// A dropped piece leaves the tower's frame so that the rolling no longer carries it.
void SiegeTower::DropPiece(int index) {
    if (Rigidbody2D* piece = destroyables[static_cast<size_t>(index)].Get()) {
        piece->transform()->SetParent(transform()->parent());
        piece->SetBodyType(RigidbodyType2D::Dynamic);
    }
    pieceFallen[static_cast<size_t>(index)] = true;
}

void SiegeTower::UpdateCollapse() {
    auto gone = [this](int index) { return PieceGone(index); };
    auto fallen = [this](int index) { return pieceFallen[static_cast<size_t>(index)]; };
    auto drop = [this](std::initializer_list<int> indices) {
        for (int index : indices) DropPiece(index);
    };
    const bool baseMissing = PieceMissing(kBaseDeck);

    if (!topCollapsed && gone(5) && gone(6)) {
        topCollapsed = true;
        drop({0, 1, 2, 3, 4, 5, 6, 7, 8});
        if (Rigidbody2D* base = destroyables[kBaseDeck].Get()) {
            if (auto* outline = base->GetComponent<PolygonCollider2D>()) outline->SetEnabled(true);
        }
    }
    if (!fallen(1) && gone(5) && gone(2)) drop({1});
    if (!fallen(3) && gone(6) && gone(2)) drop({3, 0, 4});
    if (!fallen(2) && gone(1) && gone(3)) drop({2});
    if (!fallen(8) && gone(6) && gone(7)) drop({8});
    if (!fallen(9) && gone(5) && baseMissing) drop({9});
    if (!fallen(10) && baseMissing && gone(6)) drop({10, 11, 12});
    if (!fullyCollapsed && gone(9) && baseMissing && gone(10)) {
        fullyCollapsed = true;
        drop({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    }
    if (midCol && midCol->enabled() && (gone(7) || PieceLoose(7))) midCol->SetEnabled(false);
    if (bottomCol && bottomCol->enabled() && (baseMissing || PieceLoose(kBaseDeck)))
        bottomCol->SetEnabled(false);
    if (!archersExposed && (gone(5) || PieceLoose(5))) {
        archersExposed = true;
        Invoke("ExposeArchers", kExposeDelay);
    }
}

}  // namespace ff
