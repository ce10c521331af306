#pragma once

#include "core/core.h"
#include "inventory/offers.h"

namespace vantrell {

/// Turns the hero's fame into manuals and skills. It needs neither an account nor a network.
class FameExchange {
 public:
  explicit FameExchange(Core& core);
  static void ListNeeds(Needs& needs);

  void Open();

 private:
  void DuiHuanBook(std::string_view name, int price);
  void DuiHuanSkill(std::string_view name, int price);
  /// Takes the fame, or toasts that there is too little.
  bool Pay(int price);
  void ShowFame();

  Core& core;
  OffersPanel panel;
};

}  // namespace vantrell
