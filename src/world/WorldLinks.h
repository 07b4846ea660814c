#pragma once
// Where the destructible world reaches the player's side. Every answer tests its single instance
// first; without it (menus, tests) the answer is the absent one and nothing is raised.
namespace ff {

class Rigidbody2D;

class WorldLinks {
public:
    // The body of the player's platform; null outside a level.
    static Rigidbody2D* PlatformBody();
    // Burning structures wake everyone: the active player's attackedCastleEvent, raised only while
    // that player lives and the level camera exists and is not moving between stages.
    static void RaiseAttackedCastle();
};

}  // namespace ff
