/*
 * Drains SDL's event queue and routes what it finds: quit and focus changes go to Application,
 * events other than window events to Input with the window and output sizes. The sizes are read
 * once before the loop, so the events of one call get the same pair. Without a live window the
 * call returns first and leaves the queue alone.
 */
#include "engine/platform/WindowEvents.h"

#include <SDL.h>

#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/Graphics.h"

namespace ff {

void WindowEvents::Pump() {
    if (!Graphics::IsInitialised() || Graphics::IsHeadless()) return;
    // With neither keyboard nor mouse focus there is no window to ask, and the output size stands
    // in for the window size.
    SDL_Window* window = SDL_GetKeyboardFocus() ? SDL_GetKeyboardFocus() : SDL_GetMouseFocus();
    int windowWidth = Graphics::OutputWidth(), windowHeight = Graphics::OutputHeight();
    if (window) SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    Vec2 windowSize{static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    Vec2 outputSize{static_cast<float>(Graphics::OutputWidth()), static_cast<float>(Graphics::OutputHeight())};

    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: Application::Quit(); break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::focusChanged.Raise(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::focusChanged.Raise(false);
                break;
            default: Input::HandleSdlEvent(event, windowSize, outputSize); break;
        }
    }
    if (Application::keepScreenAwake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace ff
