// A long localised text on screen: the cost of each frame once it is shown (layout and drawing of
// an unchanged text), and the cost of laying it out the first time. The text is 200 kB of words in
// a 900-unit wide box, sized to its content by a fitter as the scrolling panels do.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

std::string LongText(size_t bytes) {
    const std::string words[] = {"Fortress ", "walls ",  "crumble ", "under ",
                                 "rockets; ", "المدفع ", "يطلق "};
    std::string text;
    for (size_t i = 0; text.size() < bytes; ++i) text += words[i % 7] + (i % 97 == 96 ? "\n" : "");
    return text;
}

void BM_LongTextFrame(benchmark::State& state) {
    ff::Engine::Init({});
    ff::RenderSystem::Install();
    ff::UiSystem::Install();
    ff::CreateUIObject("Canvas")->gameObject()->AddComponent<ff::Canvas>();
    ff::RectTransform* rect = ff::CreateUIObject("Text", ff::Canvas::All().front()->transform());
    rect->SetSizeDelta({900, 100});
    auto* fitter = rect->gameObject()->AddComponent<ff::ContentSizeFitter>();
    fitter->verticalFit = ff::ContentSizeFitter::FitMode::PreferredSize;
    auto* text = rect->gameObject()->AddComponent<ff::Text>();
    text->text = LongText(static_cast<size_t>(state.range(0)));
    text->fontSize = 24;
    ff::Engine::RunFrames(2);  // shown once: shaped, measured and drawn
    for (auto _ : state) ff::Engine::RunFrame();
    ff::Engine::Shutdown();
    ff::Graphics::Shutdown();
}
BENCHMARK(BM_LongTextFrame)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LongTextFirstLayout(benchmark::State& state) {
    const std::string text = LongText(static_cast<size_t>(state.range(0)));
    ff::TextStyle style;
    style.size = 24;
    style.wrapWidth = 900;
    for (auto _ : state) benchmark::DoNotOptimize(ff::TextRenderer::Measure(text, style));
}
BENCHMARK(BM_LongTextFirstLayout)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
