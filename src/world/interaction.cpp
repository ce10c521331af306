/*
 * Turns taps on the person panel into signals and remembers which person the hero is dealing with,
 * so that a listener asks CurrentNpc for its subject.
 */
#include "world/interaction.h"

#include "ui/rich_text.h"
#include "world/npc_card.h"

namespace vantrell {

Interaction::Interaction(Core& core) : core(core), PanelInterect(core.screen, "world/Interaction") {
  PanelInterect.talk.OnTap([this] { talkWanted.Emit(); });
  PanelInterect.trade.OnTap([this] { tradeWanted.Emit(); });
  PanelInterect.gift.OnTap([this] { giftWanted.Emit(); });
  PanelInterect.steal.OnTap([this] { theftWanted.Emit(); });
  PanelInterect.fight.OnTap([this] { fightWanted.Emit(); });
}

void Interaction::NpcInterect(std::string_view name) {
  // The index must be stored before CurrentNpc is read below. An unknown name selects index 0.
  npcname = PersonOfCard(core, name);
  const Npc& npc = CurrentNpc();
  PanelInterect.portrait.SetPicture(NpcIcon(npc.Name), npc.Rarity);
  PanelInterect.title.SetText(ui::Coloured(npc.Name, npc.Rarity));
  PanelInterect.kind.SetText(npc.Kind);
  PanelInterect.Show();
}

}  // namespace vantrell
