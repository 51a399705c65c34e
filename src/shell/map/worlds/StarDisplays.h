#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"

#include <vector>

namespace zorbel {

class Image;
class TweenMe;

/// A row of three stars. Each image has a child that shows the filled star.
class LevelStars : public Component {
public:
    std::vector<Ref<Image>> stars;
    FIELDS(stars)

    void SetStars(int star, int level);

private:
    void OnCreate() override;
};

/// Tells how many of the stars of the worlds reached so far the player has.
class TotalStarButton : public QelButtonInteractable {
public:
    Ref<TweenMe> tweenMe;
    Ref<QelText> starTxt;
    float progressFillRate = 2;
    FIELDS(tweenMe, starTxt, progressFillRate)

    /// The stars of all worlds up to the player's.
    static int TotalLevels();
    static int GetStarCountForRegion(int level);
    void Show();
    void Close(Action callback = {});
    ACTIONS(Show)

private:
    void OnStart() override;

    int totalStars = 0;
};

/// A label with the player's stars, out of those of all unlocked levels. It shows the stored total at start and the
/// new one once a recount has run, so that a level just won is counted.
class TotalStarsCounter : public QelText {
private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void NoteTotalStars();
    void Show();

    int totalStars = 0, totalLevels = 0;
};

} // namespace zorbel
