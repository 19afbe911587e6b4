#pragma once

// How the team reaches the battle's pet: the main companion's figure and the team's damage and speed.
// Nothing happens while the battle has no pet (the splash, the mine). Main thread.
namespace lf::pet_link {

// The pet wears the main companion's figure in its rarity skin, or hides when the first place is empty.
void RefreshPet();
// The pet's damage becomes the team's total attack and its speed the team's mean attack speed.
void RefreshStats();

}  // namespace lf::pet_link
