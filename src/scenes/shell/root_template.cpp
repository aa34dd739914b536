/*
 * Provides what the scenes share: the template of the persistent root object, the audio mixer, the
 * list of sounds and the start-up services. RegisterRootTemplate makes the root available by name,
 * and AddSceneServices gives a scene's host object the language handover and the audio observer.
 * The root's sound manager and the sound clips draw on the same mixer, so the volume groups apply
 * to both music and effects.
 */
#include "scenes/shell/root_template.h"

#include "engine/core/run_local.h"
#include "engine/platform/prefs.h"
#include "engine/resources/resources.h"
#include "framework/core/thread_controller.h"
#include "framework/ui/translation.h"
#include "scenes/common/menus.h"
#include "shell/audio/sound_assets.h"
#include "shell/root/vornhold.h"

namespace Scenes {
namespace {

using namespace Engine;
using namespace Vornhold;

// Members are initialised in the order they are declared, and each uses those above it: `groups`
// creates the others, and `master` is the parent of music and effects. Reordering them would read
// a pointer before it is set.
struct Mixer {
    std::shared_ptr<AudioMixer> groups = std::make_shared<AudioMixer>();
    std::shared_ptr<MixerGroup> master = groups->AddGroup(std::string(CSoundManager::masterVolumeName));
    std::shared_ptr<MixerGroup> music = groups->AddGroup("MusicVolume", master);
    std::shared_ptr<MixerGroup> effects = groups->AddGroup("EffectsVolume", master);
};

RunLocal<Mixer> mixer;

/// The root starts in Chinese; this hands it the publisher's choice.
class LanguageHandover : public Behaviour {
    void OnCreate() override {
        // Called for its effect, not its result: the root has to be there before the language is
        // set, or its own start in Chinese would come afterwards. With no saved "lang" the
        // language stays "zh".
        CVornhold::Instance();
        KorvoEngine::CTranslation::Instance()->SetLanguage(Prefs::GetString("lang", "zh"));
    }
};

/// Several variants are the files "Sounds/<path>1" and so on; they also vary in pitch.
template <class Id>
std::shared_ptr<CAudioClip> Sound(Id id, const std::string& path, int variants = 1) {
    // The clip type depends on the enum, so equal numbers from two enums, say a player sound and a
    // creature, remain different ids.
    auto sound = std::make_shared<CSoundClipOf<Id>>();
    sound->soundType = id;
    sound->group = mixer->effects;
    sound->id = ECustomCurveId::DistanceScale;
    sound->volume = {1, 1};
    sound->pitch = variants > 1 ? KorvoEngine::RangedFloat{.93f, 1.07f} : KorvoEngine::RangedFloat{1, 1};
    // "Player/EatFood" with 3 variants loads "Sounds/Player/EatFood1" to "EatFood3", while a
    // single variant such as "Others/Doors" gets no number. The count must therefore match the
    // files.
    for (int variant = 1; variant <= variants; ++variant)
        sound->clips.push_back(
            Resources::Load<AudioClip>("Sounds/" + path + (variants > 1 ? std::to_string(variant) : "")));
    return sound;
}

/// For what is heard as the game pauses.
std::shared_ptr<CAudioClip> Unpausable(std::shared_ptr<CAudioClip> sound) {
    // Changes the clip it was given and returns it. The flat curve replaces the fall-off with
    // distance, so the sound is equally loud wherever it is played.
    sound->ignorePause = true;
    sound->id = ECustomCurveId::NoScale;
    return sound;
}

std::vector<std::shared_ptr<KorvoEngine::Audio::CAudioClipBase>> AllSounds() {
    return {
        Sound(EPlayerSound::BuildBlock, "Player/BuildBlock", 3),
        Sound(EPlayerSound::DestroyBlockSoft, "Player/DestroyBlockSoft", 3),
        Sound(EPlayerSound::DestroyBlockWood, "Player/DestroyBlockWood", 3),
        Sound(EPlayerSound::DestroyBlockHard, "Player/DestroyBlockHard", 3),
        Sound(EPlayerSound::CraftingComplete, "Player/CraftingComplete"),
        Sound(EPlayerSound::NpcKilled, "Player/NpcKilled", 3),
        Unpausable(Sound(EPlayerSound::PlayerDamaged, "Player/PlayerDamaged", 3)),
        Sound(EPlayerSound::EatFood, "Player/EatFood", 3),
        Sound(EPlayerSound::MeltingComplete, "Player/MeltingComplete"),
        Sound(EPlayerSound::Diving, "Player/Diving"),
        Sound(ENpcType::ZombieFatBoy, "Creatures/ZombieFatBoy", 2),
        Sound(ENpcType::Sheep, "Creatures/Sheep", 2),
        Sound(ENpcType::Horse, "Creatures/Horse", 2),
        Sound(ENpcType::Cow, "Creatures/Cow", 2),
        Sound(ENpcType::Skeleton, "Creatures/Skeleton", 2),
        Sound(ENpcType::ZombieBee, "Creatures/ZombieBee", 2),
        Sound(ENpcType::ZombieSpider, "Creatures/ZombieSpider", 2),
        Sound(ENpcType::FingerDog, "Creatures/FingerDog", 2),
        Sound(ENpcType::ZombieBasicPro, "Creatures/ZombieBasicPro", 2),
        Sound(ENpcType::Chicken, "Creatures/Chicken", 2),
        Sound(ENpcType::Zombie, "Creatures/Zombie", 2),
        Sound(ENpcType::Bear, "Creatures/Bear", 2),
        Sound(ENpcType::Pig, "Creatures/Pig", 2),
        Sound(ENpcType::Doe, "Creatures/Doe", 2),
        Sound(ENpcType::Camel, "Creatures/Camel", 2),
        Sound(EAmbientSound::DayStart, "Ambient/DayStart"),
        Sound(EAmbientSound::NightStart, "Ambient/NightStart"),
        Sound(EWeaponType::Arrow, "Weapons/Arrow"),
        Sound(EOthersSound::Doors, "Others/Doors"),
        Sound(EOthersSound::Spikes, "Others/Spikes"),
        Unpausable(Sound(EOthersSound::Tooltip, "Others/Tooltip")),
        Unpausable(Sound(EOthersSound::ButtonClick, "UI/Click")),
    };
}

// Takes no mixer group here, unlike Sound: BuildRoot gives the sound manager one group for all its
// music.
std::shared_ptr<CAudioMusicClip> Music(EMusic id, const std::string& name) {
    auto music = std::make_shared<CAudioMusicClip>();
    music->music = id;
    music->clips = {Resources::Load<AudioClip>("Music/" + name)};
    return music;
}

/// The keys of `gainByDistance` are in metres.
CCustomAudioCurveId& AddRolloff(SceneObject& root, ECustomCurveId id, Curve gainByDistance) {
    SceneObject& holder = root.AddChild("Roll-off");
    auto& source = holder.AddComponent<AudioSource>();
    // A custom roll-off runs from 0 to 1 as a fraction of maxDistance, so metres are divided by
    // it: with a maxDistance of 100, the key at 28 m would land at .28. The curve was passed by
    // value, so the caller's copy is untouched.
    for (Curve::Key& key : gainByDistance.keys) key.time /= source.maxDistance;
    source.customRolloff = std::move(gainByDistance);
    auto& curve = holder.AddComponent<CCustomAudioCurveId>();
    curve.id = id;
    return curve;
}

// Runs when the root is made from its template, not when the template is registered.
void BuildRoot(SceneObject& root) {
    root.AddComponent<CVornhold>();
    root.AddComponent<KorvoEngine::CThreadController>();

    auto& sounds = root.AddComponent<CSoundManager>();
    sounds.mixer = mixer->groups;
    sounds.musicGroup = mixer->music;
    sounds.musicClips = {Music(EMusic::Forest, "Forest"), Music(EMusic::Rain, "Rain"), Music(EMusic::Desert, "Desert"),
                         Music(EMusic::Night, "Night")};
    // Full volume up to 3 m, about a third at 10 m and silence from 28 m. The two ids are the ones
    // that Sound and Unpausable assign, so both curves must be present.
    sounds.customCurves = {AddRolloff(root, ECustomCurveId::DistanceScale, {{3, 1}, {10, .35f}, {28, 0}}),
                           AddRolloff(root, ECustomCurveId::NoScale, Curve::Constant(1))};
}

}  // namespace

void RegisterRootTemplate() {
    // The key is the name that CVornhold itself declares, so the lookup and the registration
    // cannot drift apart.
    Resources::Register(CVornhold::Attribute().name, Template{"#CVornhold", BuildRoot});
}

void AddSceneServices(SceneObject& host) {
    SetClickSoundGroup(mixer->effects);
    constexpr int beforeAllElse = -1000;
    // The low order puts the handover and the observer ahead of components with a higher one, so
    // that language and sounds are ready when the scene's own components begin.
    host.AddComponent<LanguageHandover>().order = beforeAllElse;
    auto& observer = host.AddComponent<CAudioObserver>();
    observer.order = beforeAllElse;
    observer.clips = AllSounds();
}

std::shared_ptr<MixerGroup> EffectsMixerGroup() {
    return mixer->effects;
}

}  // namespace Scenes
