/*
 * Delivers a new piece of equipment to the hero after a delay. A coroutine finds the template,
 * generates the piece, stores it in the save, shows it on a card and reports the caller's number
 * through a signal.
 */
#include "inventory/equipment_generator.h"

#include "inventory/equipment_rules.h"
#include "platform/log.h"

namespace vantrell {
namespace {

constexpr GeneratorTuning kTimed{.purpleM = 3.3f,
                                 .sizeLow = 6,
                                 .sizeHigh = 11,
                                 .gradeLow = 1,
                                 .speedLow = 1.3f,
                                 .speedHigh = 0.5f};

}  // namespace

void PieceCard::Present(const Equip& piece) {
  icon.SetPicture("Equip" + piece.Name, piece.Rarity);
  details.SetText(CardText(piece));
  Replay();
}

EquipmentGenerator::EquipmentGenerator(Core& core)
    : core(core), ShowCard(core.screen, "inventory/NewPiece") {}

void EquipmentGenerator::Start(std::string name, std::string rarity, float seconds, int number) {
  routines.Start(CreateEquipment(std::move(name), std::move(rarity), seconds, number));
}

// The strings are taken by value because they are read after the wait, when the caller's own may
// be gone.
Routine EquipmentGenerator::CreateEquipment(std::string name, std::string rarity, float seconds,
                                            int number) {
  co_await Seconds(seconds);
  const Equip* pattern = FindLast(core.gameData.Equip, name);
  // GeneratePiece relies on this check. On failure the number goes out through equipMissing, so
  // the requester still gets an answer.
  if (!pattern || !CanGenerate(*pattern)) {
    LogError("CreateEquipment: the catalogue has no usable piece named {}", name);
    core.grants.equipMissing.Emit(number);
    co_return;
  }
  core.saveData.Equip.push_back(GeneratePiece(*pattern, rarity, kTimed, core.draws));
  ShowCard.card.Present(core.saveData.Equip.back());
  ShowCard.Raise();
  core.grants.equipGiven.Emit(number);
}

}  // namespace vantrell
