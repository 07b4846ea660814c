#pragma once
// The Level scene as the scripted player plays it: the Level scene itself with the enemy kinds the
// level files place and the end panel. Build runs in the scene being built, like any scene
// builder; Register puts it in the scene table as the Level scene.
namespace ff {

class ScriptedAimerScene {
public:
    static void Build();
    static void Register();
};

}  // namespace ff
