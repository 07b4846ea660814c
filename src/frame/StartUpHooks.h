#pragma once
// What the game wires once per process, before its first scene: the save store is read, written
// back on quit, on focus loss and after every scene load, and the localisation chooses its
// language once the first scene has loaded. Installing again does nothing.
namespace ff {

class StartUpHooks {
public:
    static void Install();
    // Removes the hooks (tests).
    static void Uninstall();
};

}  // namespace ff
