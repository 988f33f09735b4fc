/*
 * Turns a contact between two entities into a hit. OnCollide looks both entities up among the
 * registered characters and returns when either is missing. Otherwise a walking character touched
 * by a character in the lethal part of a dash gets a hurt move, pushed along the line between
 * their positions and away from the dasher.
 */
#include "minigame_skirmo/skirmocharacterinteractionhandler.h"

#include "minigame_skirmo/skirmocharacter.h"
#include "minigame_skirmo/skirmodashmove.h"
#include "world/components.h"
#include "world/entity.h"

namespace {
// The static_cast is reached only after the type test has matched MOVE_DASH, so the active move is
// taken to be a SkirmoDashMove.
bool IsInLethalDash(SkirmoCharacter& character) {
    return character.GetActiveMoveType() == MOVE_DASH &&
           static_cast<SkirmoDashMove*>(character.GetActiveMove())->IsLethal();
}

bool IsWalking(const SkirmoCharacter& character) {
    return character.GetActiveMoveType() == MOVE_WALK;
}
}  // namespace

void SkirmoCharacterInteractionHandler::AddCharacter(SkirmoCharacter* character) {
    characters.push_back(character);
}

// Finds both entities in one pass and returns as soon as two matches are counted. When first
// equals second, one character matches twice and both indices are the same; OnCollide then hurts
// nobody, because one character cannot be dashing and walking at once.
bool SkirmoCharacterInteractionHandler::EntitiesAreCharacters(Entity* first, Entity* second,
                                                              unsigned int& firstIndex,
                                                              unsigned int& secondIndex) {
    unsigned int matches = 0;
    for (unsigned int i = 0; i < characters.size(); ++i) {
        if (characters[i]->GetEntity() == first) {
            firstIndex = i;
            ++matches;
        }
        if (characters[i]->GetEntity() == second) {
            secondIndex = i;
            ++matches;
        }
        if (matches == 2) {
            return true;
        }
    }
    return false;
}

void SkirmoCharacterInteractionHandler::OnCollide(Entity* first, Entity* second) {
    unsigned int firstIndex = 0;
    unsigned int secondIndex = 0;
    if (!EntitiesAreCharacters(first, second, firstIndex, secondIndex)) {
        return;
    }
    SkirmoCharacter& a = *characters[firstIndex];
    SkirmoCharacter& b = *characters[secondIndex];
    // d points from a to b, so -d pushes a away from b, and d pushes b away from a.
    const lumo::Vector2 d = b.GetCurrentPositionXY() - a.GetCurrentPositionXY();
    // A character that the first test hurts was walking, so it cannot be the lethal dasher of the
    // second: the order of the two tests never changes the outcome.
    if (IsInLethalDash(b) && IsWalking(a)) {
        // The two fallbacks passed to GetNormalized, (-1, 0) here and (1, 0) below, are opposite,
        // just as -d and d are.
        a.RequestHurtMove(-d.GetNormalized(lumo::Vector2(-1.0f, 0.0f)));
    }
    if (IsInLethalDash(a) && IsWalking(b)) {
        b.RequestHurtMove(d.GetNormalized(lumo::Vector2(1.0f, 0.0f)));
    }
}
