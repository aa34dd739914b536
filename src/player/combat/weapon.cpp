/*
 * Passes animation events on to the hand and shows weapons in the look of their material. A
 * material is chosen by its index, either among separate models or, for the bow, by shifting
 * texture coordinates to another tile. CWeaponController makes the choice from an item's type and
 * keeps one model active at a time.
 */
#include "player/combat/weapon.h"

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"
#include "player/hand/hand_picker.h"
#include "tables/config_weapons.h"
#include "world/blocks/config_blocks.h"

namespace Vornhold {
namespace {

using namespace Engine;

void ShiftTiles(MeshRenderer* renderer, Vector2 tiles) {
    // Offsets are in tiles, so 2 tiles shift by .25.
    if (renderer) renderer->OwnMesh().ShiftUvs(tiles * weaponTileSize);
}

}  // namespace

void CWeapon::OnCreate() {
    // The shift adds to what the mesh has, so it must be applied only once.
    ShiftTiles(meshFilter, offsetUV);
}

void CWeapon::Attack() {
    handPicker->Attack();
}

void CWeapon::EnableDamage() {
    handPicker->EnableDamage();
}

void CWeapon::OnAnimationEvent(std::string_view name) {
    if (name == "Attack") Attack();
    if (name == "EnableDamage") EnableDamage();
}

void CWeapon2::Init(EWeaponMaterial material) {
    const int index = static_cast<int>(material);
    // Moves by the difference from the current material: from tile 1 to tile 3 is 2 tiles. The
    // mesh must therefore start on the tile of material 0, and activeMaterial may change only
    // after both shifts.
    ShiftTiles(meshRenderer, offsetUV[index] - offsetUV[activeMaterial]);
    ShiftTiles(meshFilter2, offsetUV2[index] - offsetUV2[activeMaterial]);
    activeMaterial = index;
}

void CWeapon2::Attack() {
    handPicker->Attack();
}

void CWeapon2::EnableDamage() {
    handPicker->EnableDamage();
}

void CWeapon2::ResetBow() {
    handPicker->ResetBow();
}

void CWeapon2::Shoot() {
    // The full offset in texture coordinates, not a difference as in Init.
    handPicker->Shoot(offsetUV2[activeMaterial] * weaponTileSize);
}

void CWeapon2::OnAnimationEvent(std::string_view name) {
    if (name == "Attack") Attack();
    if (name == "EnableDamage") EnableDamage();
    if (name == "ResetBow") ResetBow();
    if (name == "Shoot") Shoot();
}

void CWeaponController::SwitchType(EBlockType pWeaponType) {
    const EWeaponMaterial material = CConfigBlocks::GetWeaponType(pWeaponType);
    if (const int index = static_cast<int>(material); index != actualIndex) {
        // Hiding comes before showing, so a model that fills both slots ends up active. At first
        // the index is -1 and there is nothing to hide.
        if (actualIndex >= 0) weapons[actualIndex]->SetActive(false);
        weapons[index]->SetActive(true);
        actualIndex = index;
    }
    // Outside the branch above, so the bow is also set when its slot has not changed; the shift is
    // then zero.
    if (CConfigWeapons::IsWeaponType(pWeaponType, EWeaponType::Bow))
        weapons[actualIndex]->Require<CWeapon2>().Init(material);
}

Animator* CWeaponController::GetAnimator() const {
    return actualIndex < 0 ? nullptr : weapons[actualIndex]->GetComponent<Animator>();
}

}  // namespace Vornhold
