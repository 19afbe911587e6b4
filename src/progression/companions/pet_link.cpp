/*
 * Carries the companion team over to the battle's pet: figure and skin from the main companion,
 * then damage and speed from the whole team.
 */
#include "progression/companions/pet_link.h"

#include "battle/fighters/pet.h"
#include "data/collections/companions_data_manager.h"

namespace lf::pet_link {

void RefreshPet() {
  Pet* pet = Pet::Find();
  const CompanionsDataManager* team = CompanionsDataManager::Find();
  if (!pet || !team) return;
  const CompanionData* main = team->MainCompanion();
  pet->EnablePet(main != nullptr);
  if (!main) return;
  pet->ChangePet(main->rig, main->indexIdSkin);
  RefreshStats();
}

void RefreshStats() {
  Pet* pet = Pet::Find();
  const CompanionsDataManager* team = CompanionsDataManager::Find();
  // An empty team leaves here before the mean is asked for, so the pet keeps its last damage and
  // speed.
  if (!pet || !team || team->EquippedCompanionsCount() == 0) return;
  pet->SetDamage(team->GetTotalAttack());
  pet->AtkSpeed = team->GetAvgAtkSpeed();
}

}  // namespace lf::pet_link
