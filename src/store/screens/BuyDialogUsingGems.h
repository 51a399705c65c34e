#pragma once

#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Label;
class TweenMe;

/// Asks the player to confirm a purchase that is paid with the kit's coins.
class BuyDialogUsingGems : public Component {
public:
    Ref<Label> banner;
    Ref<Label> heading;
    Ref<Label> description;
    Ref<Label> cost;
    FIELDS(banner, heading, description, cost)

    /// True when the price was paid, false when the dialog is closed.
    Event<bool> Result;

    void Show(const std::string& bannerText, const std::string& headingText, const std::string& descriptionText,
              int price);
    /// Pays, or opens the coin shop if there are too few coins.
    void Purchased();
    void Closed();
    ACTIONS(Purchased, Closed)

private:
    void OnCreate() override;

    Ref<TweenMe> myAnim;
    int costValue = 0;
};

} // namespace zorbel
