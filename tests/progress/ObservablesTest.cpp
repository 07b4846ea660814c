/*
 * Exercises the value and list observables, the binding that reruns an action when one of its
 * subjects changes, and the notifier that passes its sender along. The tests attach lambdas that
 * log or count calls, change the subject, then compare the record, so both the number and the
 * order of notifications are pinned. The tokens returned by Add are held in locals because a
 * listener stays attached only while its token lives.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "src/progress/ChangeNotifier.h"
#include "src/progress/Observable.h"
#include "src/progress/ObservableList.h"
#include "src/progress/ObserverBinding.h"

namespace ff {
namespace {

TEST(Observable, RaisesChangedThenOldAndNewOnlyForADifferentValue) {
    Observable<int> score(3);
    std::vector<std::string> calls;
    auto changed = score.OnChanged.Add([&] { calls.push_back("changed"); });
    auto values = score.OnChangedValues.Add(
        [&](int old, int now) { calls.push_back(std::to_string(old) + "->" + std::to_string(now)); });
    score.SetValue(3);
    EXPECT_TRUE(calls.empty());
    // Setting an equal value returns without even recording a previous value.
    EXPECT_FALSE(score.PrevValueInitialized());
    score.SetValue(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"changed", "3->5"}));
    EXPECT_EQ(static_cast<int>(score), 5);
    // By the time SetValue returns the previous value has caught up with the new one; a listener
    // that needs the 3 must take it from OnChangedValues.
    EXPECT_EQ(score.PrevValue(), 5);
    EXPECT_TRUE(score == Observable<int>(5));
    EXPECT_EQ(std::hash<Observable<int>>{}(score), std::hash<int>{}(5));

    changed.Reset();
    score.SetValue(6);
    // Two calls from the first change plus "5->6"; the listener whose token was reset adds
    // nothing.
    EXPECT_EQ(calls.size(), 3u);
}

TEST(ObservableList, RaisesItemEventsThenChanged) {
    ObservableList<std::string> list;
    std::vector<std::string> calls;
    auto added = list.ItemAdded.Add([&](const std::string& item) { calls.push_back("+" + item); });
    auto removed = list.ItemRemoved.Add([&](const std::string& item) { calls.push_back("-" + item); });
    auto changed = list.OnChanged.Add([&] { calls.push_back("changed"); });

    list.Add("a");
    list.Add("c");
    list.Insert(1, "b");
    EXPECT_EQ(list.IndexOf("b"), 1);
    list.Set(1, "b");  // equal: nothing
    list.Set(1, "B");
    EXPECT_FALSE(list.Remove("zz"));
    EXPECT_TRUE(list.Remove("a"));
    // Replacing an item announces the new one before the old one, with a single "changed" for the
    // pair.
    EXPECT_EQ(calls, (std::vector<std::string>{"+a", "changed", "+c", "changed", "+b", "changed", "+B", "-b",
                                               "changed", "-a", "changed"}));
    calls.clear();
    list.Add("d");
    calls.clear();
    list.Clear();
    // Clear names each remaining item in list order but raises "changed" once.
    EXPECT_EQ(calls, (std::vector<std::string>{"-B", "-c", "-d", "changed"}));
    EXPECT_EQ(list.Count(), 0u);
    EXPECT_EQ(list.ValuePropName(), "m_list");
}

TEST(ObserverBinding, RunsOnEveryChangeUntilDisposed) {
    Observable<int> a;
    ObservableList<int> b;
    int runs = 0;
    ObserverBinding binding([&] { ++runs; }, {&a, &b});
    EXPECT_EQ(runs, 1);  // the short form runs at once
    a.SetValue(1);
    b.Add(2);
    EXPECT_EQ(runs, 3);
    binding.Dispose();
    a.SetValue(2);
    EXPECT_EQ(runs, 3);

    // Given a vector, the constructor waits for the first change instead of running at once.
    ObserverBinding quiet([&] { ++runs; }, std::vector<ObservableBase*>{&a});
    EXPECT_EQ(runs, 3);
}

TEST(ObserverBinding, OutlivingItsObservablesIsSafe) {
    int runs = 0;
    auto value = std::make_unique<Observable<int>>();
    ObserverBinding binding([&] { ++runs; }, {value.get()});
    // The observable goes first, so Dispose has to manage without it; the one run comes from
    // construction.
    value.reset();
    binding.Dispose();
    EXPECT_EQ(runs, 1);
}

TEST(ChangeNotifier, CarriesSenderOldAndNewValue) {
    ChangeNotifier<float> health(100.0f);
    health.SetValue(100.0f);
    const ChangeNotifier<float>* sender = nullptr;
    ValueChangedArgs<float> seen{};
    auto token =
        health.ValueChanged.Add([&](const ChangeNotifier<float>& from, const ValueChangedArgs<float>& args) {
            sender = &from;
            seen = args;
        });
    health.SetValue(75.0f);
    EXPECT_EQ(sender, &health);
    EXPECT_EQ(seen.oldValue, 100.0f);
    EXPECT_EQ(seen.newValue, 75.0f);
}

TEST(ListenerList, ListenersMayBeAddedAndRemovedFromSeveralThreads) {
    Observable<int> value;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                // The token dies at the end of each pass, so 4 x 500 additions and removals
                // overlap with the one below.
                ListenerToken token = value.AddChangeListener([] {});
            }
        });
    }
    ListenerToken kept = value.AddChangeListener([] {});
    for (auto& thread : threads) thread.join();
    EXPECT_FALSE(value.OnChanged.Empty());
    kept.Reset();
    EXPECT_TRUE(value.OnChanged.Empty());
}

}  // namespace
}  // namespace ff
