/*
 * Finds sounds by category and id, and music by id, and plays them on audio sources. Init has to
 * run before music or the manager's own sources are used, since it sets up the music source and
 * the object that carries the others. Sounds get in through RegisterClip and apply their own
 * settings as they play. Music runs as a routine on the persistent holder, and its one handle
 * keeps a single track going at a time.
 */
#include "framework/audio/sound_manager_base.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace KorvoEngine::Audio {

using Engine::AudioSource;
using Engine::Ref;
using Engine::Time;
namespace Log = Engine::Log;

namespace {

Engine::Routine MusicRoutine(Ref<AudioSource> source, std::shared_ptr<CAudioMusicClipBase> asset) {
    while (true) {
        // Each round asks for another variant, so the track goes on until its routine is stopped.
        source->clip = asset->GetClip();
        if (!source->clip) co_return;
        // A looping source would stay on one variant; the outer loop does the repeating.
        source->loop = false;
        source->Play();
        const double endTime = Time::PreciseUnscaledNow() + source->clip->Length();
        // Waits at least one frame even for a clip of length 0, or the outer loop would spin
        // without giving control back.
        do {
            co_await Engine::NextFrame();
        } while (Time::PreciseUnscaledNow() < endTime);
    }
}

}  // namespace

AudioSource& IdleSource(std::vector<Ref<AudioSource>>& sources, Engine::SceneObject& owner) {
    // Null references are skipped. With no idle source the list grows by one, so three overlapping
    // plays leave three sources for later ones to reuse.
    const auto idle = std::ranges::find_if(sources, [](AudioSource* source) { return source && !source->IsPlaying(); });
    return idle != sources.end() ? **idle : *sources.emplace_back(owner.AddComponent<AudioSource>());
}

void CSoundManagerBase::Init(Engine::Behaviour& persistentHolder) {
    InitMusicSource(persistentHolder);
    InitCustomCurveTemplates();
    sourcesHolder = object->AddChild("Persistent sound folder");
}

void CSoundManagerBase::InitMusicSource(Engine::Behaviour& holder) {
    music.persistentHolder = holder;
    music.musicSource = holder.object->GetOrAddComponent<AudioSource>();
    music.musicSource->spatialBlend = 0;
    // PauseAllSounds pauses the listener, and the music plays on through that.
    music.musicSource->ignoreListenerPause = true;
    music.musicSource->group = musicGroup;
    for (const auto& asset : musicClips) {
        if (asset) {
            AddUnique(music.db, asset->GetMusicId(), asset);
        } else {
            Log::Error("V prefabu BaseGame chybí reference na music clipy!");
        }
    }
}

void CSoundManagerBase::InitCustomCurveTemplates() {
    for (const auto& marker : customCurves) {
        // A marker without an audio source adds no curve, and a clip that asks for a missing id
        // gets the error in CopyAudioSource.
        if (const auto* source = marker->object->GetComponent<AudioSource>()) {
            AddUnique(customCurvesDb, marker->GetCurveId(), source->customRolloff);
        } else {
            Log::Error("Na objektu {} neneí audiosource ze kterého by se dala načerpat custom kurva",
                       marker->object->name);
        }
    }
}

void CSoundManagerBase::RegisterClip(std::shared_ptr<CAudioClipBase> clip) {
    // The first clip under a category and id stays; a later one with the same pair is dropped
    // before it is preloaded.
    if (!clipsDb[clip->GetCategory()].try_emplace(clip->GetId(), clip).second) return;
    if (firstLoaded) loadedClips.push_back(clip);
    clip->PreloadData();
}

CAudioClipBase* CSoundManagerBase::GetClip(int category, int id) const {
    const auto ofCategory = clipsDb.find(category);
    if (ofCategory == clipsDb.end()) {
        Log::Error("Požadovaná kategorie {} nebyla nalezena", category);
        return nullptr;
    }
    const auto found = ofCategory->second.find(id);
    if (found == ofCategory->second.end()) {
        Log::Error("Požadované id clipu {} nebylo nalezeno", id);
        return nullptr;
    }
    // `clipsDb` shares the ownership, so do not keep this pointer past OnLoadComplete, which can
    // empty the table.
    return found->second.get();
}

void CSoundManagerBase::PlaySound(AudioSource& source, int category, int id, bool is2D, bool loop,
                                  std::optional<float> pitch) const {
    if (CAudioClipBase* clip = GetClip(category, id)) clip->Play(source, is2D, loop, pitch);
}

void CSoundManagerBase::PlaySound(CAudioClipBase& clip, bool is2D, bool loop, std::optional<float> pitch) {
    // One list serves whatever clip is passed, unlike CAudioHandleBase, which keeps a list for
    // each sound.
    clip.Play(IdleSource(sources, *sourcesHolder), is2D, loop, pitch);
}

void CSoundManagerBase::PlaySoundAtPoint(int category, int id, Engine::Vector3 position) const {
    if (CAudioClipBase* clip = GetClip(category, id)) AudioSource::PlayAtPoint(clip->GetClip(), position);
}

void CSoundManagerBase::PlayMusic(int musicId) {
    const auto found = music.db.find(musicId);
    // Id 0 is refused even if a clip is registered under it.
    if (musicId == 0 || found == music.db.end()) {
        return Log::Error("Pokoušíš se přehrát muziku, která nemá nareferencovaný klip, nebo je neplatný!");
    }
    // The old routine must end first, or two of them would set clips on the one music source.
    music.musicHandler.Stop();
    music.musicHandler = music.persistentHolder->StartRoutine(MusicRoutine(music.musicSource, found->second));
}

void CSoundManagerBase::StopMusic() {
    // Stopping only the source would let the routine start the next variant once the clip's time
    // is up.
    music.musicHandler.Stop();
    music.musicSource->Stop();
}

void CSoundManagerBase::SetVolume(std::string_view parameter, float linear) {
    mixer->SetDecibels(parameter, LinearToDecibels(linear));
}

float CSoundManagerBase::LinearToDecibels(float linear) {
    // The logarithm has no finite value at 0, so zero and below become silence. 1 gives 0 dB, 0.5
    // about -6 and 0.1 gives -20.
    return linear <= 0 ? Engine::MixerGroup::silence : 20 * std::log10(linear);
}

float CSoundManagerBase::DecibelsToLinear(float decibels) {
    // The way back: -20 dB gives 10^-1 = 0.1.
    return std::pow(10.f, decibels / 20);
}

void CSoundManagerBase::PauseAllSounds() {
    Engine::Audio::SetListenerPaused(true);
}

void CSoundManagerBase::ResumeAllSounds() {
    Engine::Audio::SetListenerPaused(false);
}

void CSoundManagerBase::OnLoadComplete() {
    // The first call only sets the flag, after which RegisterClip also notes new clips in
    // `loadedClips`. Later calls go on to unload and clear.
    if (!std::exchange(firstLoaded, true)) return;
    for (const auto& [category, assets] : clipsDb) {
        for (const auto& [id, asset] : assets) {
            // GetClip throws when there are no variants, hence the check for empty.
            if (std::ranges::count(loadedClips, asset) == 0 && !asset->clips.empty()) asset->GetClip()->UnloadData();
        }
    }
    clipsDb.clear();
}

}  // namespace KorvoEngine::Audio
