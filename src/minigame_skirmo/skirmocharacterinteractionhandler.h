#ifndef MINIGAME_SKIRMO_SKIRMOCHARACTERINTERACTIONHANDLER_H
#define MINIGAME_SKIRMO_SKIRMOCHARACTERINTERACTIONHANDLER_H

#include <vector>

#include "world/collisionhandler.h"

class Entity;
class SkirmoCharacter;

// Turns contacts reported by the physics system into hits: a character in the lethal part of a
// dash knocks a walking character away from it. Dashing and hurt characters are immune.
class SkirmoCharacterInteractionHandler : public CollisionHandler {
public:
    SkirmoCharacterInteractionHandler() = default;
    virtual ~SkirmoCharacterInteractionHandler() = default;

    // Not owned; the character must outlive the handler's use.
    void AddCharacter(SkirmoCharacter* character);

    // Called by the physics system after the pair's overlap is resolved; a pair that is not two
    // registered characters is ignored.
    void OnCollide(Entity* first, Entity* second) override;

    // True when both entities belong to registered characters, with their indices in
    // registration order; the indices are meaningless otherwise.
    bool EntitiesAreCharacters(Entity* first, Entity* second, unsigned int& firstIndex,
                               unsigned int& secondIndex);

private:
    // In registration order; not owned.
    std::vector<SkirmoCharacter*> characters;
};

#endif
