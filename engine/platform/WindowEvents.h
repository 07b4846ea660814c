#pragma once
// Reads the window's events once a frame: closing the window quits, focus changes are announced
// through Application, and pointer and key events go to Input. Does nothing headless.
namespace ff {

class WindowEvents {
public:
    static void Pump();
};

}  // namespace ff
