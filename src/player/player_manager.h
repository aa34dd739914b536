#pragma once

#include <memory>

#include "shell/daycycle/weather_controller.h"
#include "world/blocks/block_type.h"
#include "world/blocks/direction.h"
#include "world/blocks/position.h"
#include "world/damage/damage_handlers.h"
#include "world/game_behaviour.h"

namespace Engine {
class AudioSource;
}

namespace KorvoEngine {
class CCameraShaker;
}

namespace Vornhold {

class CAdHealthController;
class CAudioHandle;
class CBlock;
class CFilterController;
class CHandPicker;
class CInHandChunk;
class CPainHUD;
class CVHFpsController;
struct CSerializedPlayer;

/// Hosts the routines that end with the player's life. Its object is switched off at death.
class CLiveRoutines : public CGameBehaviour {};

/// The player, on the body's object: health, food and armor, death and respawn, the save record, the way into the
/// inventory, what the surroundings sound like, and the orientation in which blocks are built.
class CPlayerManager : public CGameBehaviour, public IDamageable {
public:
    /// The orientations that the player steps through for what is built; objects have only the first four.
    enum class ERotationMode {
        Mode01,
        Mode02,
        Mode03,
        Mode04,
        Mode05,
        Mode06,
        Mode07,
        Mode08,
        Mode09,
        Mode10,
        Mode11,
        Mode12
    };

    /// From the body's centre down to its feet.
    static constexpr Engine::Vector3 halfHeightVec{0, 0.9384155f, 0};

    Engine::Ref<CVHFpsController> fpsController;
    Engine::Ref<CHandPicker> handPicker;
    Engine::Ref<CInHandChunk> handChunk;
    Engine::Ref<Engine::Text> healthText, armorText, foodText;
    Engine::Ref<CPainHUD> painHud;
    Engine::Ref<CFilterController> hudFilterController;
    Engine::Ref<CAdHealthController> healthAdButtonController;  ///< May be left out.
    Engine::Ref<CLiveRoutines> liveRoutines;
    Engine::Ref<KorvoEngine::CCameraShaker> cameraShaker;
    /// The trigger around the body. With the body's capsule, it is all that lies on the player's layer.
    Engine::Ref<Engine::Collider> personalSpace;
    Engine::Ref<Engine::Animator> animator;  ///< Has the bool "dead".
    Engine::Ref<Engine::Image> blackScreen;  ///< Darkens the picture at death.

    std::unique_ptr<CAudioHandle> audioHandle;  ///< From the creation hook on.
    /// Null until the first start, load or respawn, each of which makes a new one.
    std::shared_ptr<CDamagePlayerHandler> damageHandler;

    CPlayerManager();
    ~CPlayerManager() override;

    // The life cycle, driven by the game controller

    /// Switches gravity off while the level is being built.
    void Freeze();
    /// A new world is `Init(false, false)`, the restart after a respawn `Init(true, true)`.
    void Init(bool pRespawned, bool inited);
    void Load(const CSerializedPlayer& pPlayerData);
    /// For a loaded world without a player file: the player owns nothing, and counts as dead until the respawn.
    void InitEmpty();
    void OnWorldGenerated(bool pNewTerrainGenerated);
    CSerializedPlayer Save() const;
    /// Back at half strength, without half of the item types.
    void Respawn();
    /// Back at full strength, with everything.
    void RewardRespawn();

    // Vitals

    /// The player cannot be killed instantly: the flag is ignored.
    bool GetDamage(const DamageInfo& pDamageInfo, bool pInstantKill = false) override;
    /// Damage that only armor lessens, without sound, flash or shake.
    bool GetDamage(int pDamage);
    /// Also before there is a handler.
    bool Dead() const override { return !Alive(); }
    bool Alive() const { return damageHandler && damageHandler->Alive(); }
    std::shared_ptr<CDamageHandlerBase> DamageHandler() override { return damageHandler; }

    /// Each is 0 while there is no handler.
    int Health() const { return damageHandler ? damageHandler->Health() : 0; }
    int MaxHealth() const { return damageHandler ? damageHandler->MaxHealth() : 0; }
    int Food() const { return damageHandler ? damageHandler->Food() : 0; }
    int Armor() const { return damageHandler ? damageHandler->Armor() : 0; }
    /// Nothing may hurt the player: outside Survival, or by the debug switch.
    bool IsImmortal() const;

    /// Each sets the value, or adds to it, within 0 and 100. None of them kills.
    void UpdateHealth(int pValue, bool pAddValue);
    void UpdateFood(int pValue, bool pAddValue);
    void UpdateArmor(int pValue, bool pAddValue);
    void UpdateHealthGUI();
    void UpdateFoodGUI();
    void UpdateArmorGUI();

    /// Offers the rewarded health while health is low.
    void CheckHeartButton();
    /// Lets spikes and the player hurt each other. False for any other block, and for null.
    bool TryToGetDamage(CBlock* pBlock);
    /// False for a second after spikes have hurt.
    bool CanGetDamage() const { return canGetDamage; }
    void OnPlayerDead();
    void SetDeadAnimation(bool pValue);

    // Items

    /// With `pShowGUI` a toast announces them.
    void AddItem(EBlockType pType, int pAmount, bool pShowGUI);
    void RemoveItem(EBlockType pType, int pAmount);
    int GetAmountItem(EBlockType pType) const;
    /// Takes the type in hand; `None` empties the hand.
    void SelectItem(EBlockType pType);

    // Routines. Without `pContinueOnPlayerDeath` one ends when the player dies.

    using CGameBehaviour::StartRoutine;
    Engine::RoutineHandle StartRoutine(Engine::Routine routine, bool pContinueOnPlayerDeath);
    void StopRoutine(const Engine::RoutineHandle& handle, bool /*pContinueOnPlayerDeath*/) { handle.Stop(); }

    // Surroundings

    /// The feet.
    Engine::Vector3 BottomPosition() const { return transform->Position() - halfHeightVec; }
    /// Searches from `pRange - 1` cells below the body's cell to `pRange` above it, on each axis.
    bool IsBlockTypeNear(EBlockType pBlockType, int pRange) const;
    bool HasSpace(CPosition3 pPosition3) const;
    bool IsInWater() const { return isInWater; }
    void CheckWeatherParticles();

    // The orientation of the next block that is built

    /// Steps through the 4 facings of an object, or the 12 orientations of any other block.
    void SwitchAxisMode(bool isForward);
    void SetAxis(EDirection pFrontSide, ERotation pRotationX, ERotation pRotationZ);
    SDirectionInfo BuildDirections() const { return SDirectionInfo(frontSide, rotationX, rotationZ); }

    void OnCreate() override;
    void OnUpdate() override;

private:
    void InitHealth(int food, int health, int armor);
    void BeginLife();
    void Revive();
    bool IsVulnerable() const;
    bool AfterDamage();

    void RescueFromBelowWorld();
    void UpdateWaterAndFootsteps();

    bool canGetDamage = true;
    Engine::RoutineHandle weatherCheck;

    /// What the footsteps were last chosen for.
    EBlockType standingBlock = EBlockType::None;
    CWeatherController::EWeatherType lastWeather = CWeatherController::EWeatherType::Nothing;
    bool isInWater = false;
    Engine::Ref<Engine::AudioSource> waterAudioSource;

    ERotationMode actualModeBlock = ERotationMode::Mode01;
    ERotationMode actualModeObject = ERotationMode::Mode01;
    EDirection frontSide = EDirection::Front;
    ERotation rotationX = ERotation::R0;
    ERotation rotationZ = ERotation::R0;
};

}  // namespace Vornhold
