/*
 * Holds application-wide settings, events and a quit flag; Quit only raises the flag, so a loop
 * has to poll IsQuitRequested.
 */
#include "engine/platform/Application.h"

namespace ff {

int Application::targetFrameRate = 60;
bool Application::keepScreenAwake = false;
Event<bool> Application::focusChanged;
Event<> Application::quitting;

namespace {
bool quitRequested = false;
}

void Application::Quit() { quitRequested = true; }
bool Application::IsQuitRequested() { return quitRequested; }
void Application::ResetQuit() { quitRequested = false; }

}  // namespace ff
