#ifndef MENUS_SKIRMOINGAMEMENUPAGE_H
#define MENUS_SKIRMOINGAMEMENUPAGE_H

#include <memory>

#include "lumo/gui/page.h"
#include "menus/menutitle.h"

class PendraGame;
class SkirmoMinigame;

// The pause menu over the frozen arena: "Resume game" and "Exit to main menu"; the cancel button
// resumes as "Resume game" does.
class SkirmoIngameMenuPage : public lumo::gui::Page {
public:
    // game and gui: not owned. Subscribes the page's root for player 0. "Resume game" only
    // leaves the page until SetSkirmo links it to the paused minigame.
    SkirmoIngameMenuPage(PendraGame* game, lumo::gui::Gui* gui,
                         std::shared_ptr<lumo::gui::PageData> pageData);
    // Prints "end of ingame page rip!" and drops the root's subscriptions.
    ~SkirmoIngameMenuPage() override;

    // skirmo: not owned; resuming unpauses it after leaving the page.
    void SetSkirmo(SkirmoMinigame* skirmo);
    // The minigame linked by SetSkirmo; null before.
    SkirmoMinigame* GetSkirmo() const;

    PendraGame* GetPendraGame();

    // The panel with "Paused" above it.
    void Draw() override;
    const MenuTitle& GetTitle() const;

private:
    SkirmoMinigame* skirmo;
    MenuTitle title;
};

#endif
