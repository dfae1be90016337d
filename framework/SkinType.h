#pragma once
// The fighter's skin parts. The save data keeps an unlock and a selection per part, and the
// skin catalogue lists its skins by part (as SkinListManager::Type).
enum class SkinType : int { HEAD = 0, FACE = 1, BODY = 2, LEGS = 3, FEET = 4, SPECIAL = 5, MAX = 6 };
