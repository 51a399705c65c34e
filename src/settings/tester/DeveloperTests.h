#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace zorbel {

class Label;

// Small components that developers drop into a scene to try one thing. Each does only what its comment says.

struct MyObj1 {
    std::string val1;
    FIELDS(val1)
};
struct MyObj2 {
    std::string val2;
    FIELDS(val2)
};
struct MyObj3 {
    std::string val3;
    MyObj1 obj1;
    MyObj2 obj2;
    FIELDS(val3, obj1, obj2)
};

/// Reads a record from the preference "ttt" at start, and stores a fresh one there on `Save`.
class JsonTest : public Component {
public:
    static constexpr const char* KEY = "ttt";
    void Save();
    /// The record stored, or an empty one.
    static MyObj3 Read();
    ACTIONS(Save)

private:
    void OnStart() override;
};

/// Logs a few prices in millionths as whole units, at start.
class AdhocTest : public Component {
public:
    static constexpr double MICRO = 1000000;

private:
    void OnStart() override;
};

/// Three buttons of the immediate-mode pass at the right edge that play the map's and a level's music.
class BgMusicTest : public Component {
private:
    void OnStart() override;
    void OnGui();
};

/// A button that opens the buy dialog of its product, then picks another at random.
class BuyDialogTest : public QelButtonInteractable {
public:
    std::string itemId = "GemLarge";
    MaybeRef<Label> label;
    FIELDS(itemId, label)

    void OnClick() override;

private:
    void OnStart() override;
};

/// Logs how high level numbers map onto the supported ones, at start.
class LevelMapTest : public Component {
public:
    static constexpr int MAX_SUPPORTED_LEVELS = 10000, MAX_SUPPORTED_LEVELS_OFFSET = 2000;
    static int MapLevel(int level);

private:
    void OnStart() override;
};

/// Shows every reward-icon flight among its children, at start.
class LTTest : public Component {
private:
    void OnStart() override;
};

/// Logs its object's screen size and world position, at start.
class PrintPosition : public Component {
private:
    void OnStart() override;
};

/// Places three copies of a template and three still particles on three fixed points, at start.
class testParticlePlacer : public Component {
public:
    struct myObj {
        float x = 0, y = 0, z = 0;
        std::string name;
        FIELDS(x, y, z, name)
    };

    MaybeRef<SceneObject> objPrefab;
    float fDistanceModifier = 1;
    bool showDebugMessages = false;
    FIELDS(objPrefab, fDistanceModifier, showDebugMessages)

    std::vector<myObj> points;

private:
    void OnStart() override;
    void OnEndOfFrame() override;

    bool placed = false;
};

/// Loads a scene by its number.
class Test : public Component {
public:
    void StartScene(int index);
};

class BgTestPlayMode : public Component {};
class BugFixerText : public Component {};
class DebugConsoleManager : public Component {};
class InputSystemWarning : public Component {};
class EditoThemeTester : public QelSingletonSafe<EditoThemeTester> {};

} // namespace zorbel
