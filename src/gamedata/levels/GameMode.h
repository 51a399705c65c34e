#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Event.h"

namespace zorbel {

/// The rescue mode of the running level: what is trapped in its bubbles, and so what appears when they pop. The level
/// controller owns one and sets it once, before the board is built.
class GameMode {
public:
    /// The numbers are those of the level table's mode column.
    MEMBER_ENUM(Type, Rescue, SweetRush, BabyRescue, PenguinTreat, RescueReindeer, FlyAwayBirds, RescueNewDaved,
                NewPenguinTreat, SnowMan, IceCream);

    static inline Event<> OnGameModeUpdated;

    Type Mode() const { return mode; }
    void SetMode(Type value) {
        mode = value;
        OnGameModeUpdated.Raise();
    }

    bool IsSweetRushGameMode() const { return mode == Type::SweetRush; }
    bool IsBabyRescueGameMode() const { return mode == Type::BabyRescue; }
    bool IsPenguinTreatGameMode() const { return mode == Type::PenguinTreat; }
    bool IsRescueReindeerGameMode() const { return mode == Type::RescueReindeer; }
    bool IsFlyAwayGameMode() const { return mode == Type::FlyAwayBirds; }
    bool IsRescueNewDavedGameMode() const { return mode == Type::RescueNewDaved; }
    bool IsNewDavedTreatGameMode() const { return mode == Type::NewPenguinTreat; }
    bool IsSnowManMode() const { return mode == Type::SnowMan; }
    bool IsIceCreamMode() const { return mode == Type::IceCream; }

private:
    Type mode = Type::Rescue;
};

} // namespace zorbel
