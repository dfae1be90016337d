#pragma once
// The avatar: a human body dressed through CharacterAvater with every skin of the skin
// catalogue as worn pieces (objects under the puppet, one per skin, hidden until dressed).
#include "content/FighterPuppet.h"

class CharacterAvater;

namespace content {

// Adds the skin objects of every part (from the scene's skin catalogue) and the avatar
// component to a human body; the body's base pieces are its base body.
CharacterAvater* AddAvatar(const FighterBody& body);

}  // namespace content
