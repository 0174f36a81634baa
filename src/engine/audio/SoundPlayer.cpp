#include "engine/audio/SoundPlayer.h"

#include "engine/core/Game.h"

#include <QFile>

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>

namespace kavo {
namespace {

QString SoundPath(const SoundClip& clip) {
    return ":/sound/" + clip + ".ogg";
}

/// The sound device and the decoded clips, opened when the run first plays something.
class Mixer {
public:
    Mixer() {
        // Signals are the application's business.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        _open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    }

    ~Mixer() {
        _music.reset();
        _effects.clear();
        if (_open) {
            Mix_CloseAudio();
        }
        Mix_Quit();
        SDL_Quit();
    }

    Q_DISABLE_COPY_MOVE(Mixer)

    bool IsOpen() const { return _open; }

    int AddChannel() {
        Mix_AllocateChannels(++_channels);
        return _channels - 1;
    }

    /// The clip decoded, which its first use decodes.
    Mix_Chunk* Effect(const SoundClip& clip) {
        auto& effect = _effects[clip];
        if (!effect) {
            const QByteArray bytes = Read(clip);
            effect.reset(Mix_LoadWAV_RW(Stream(bytes), 1));
        }
        return effect.get();
    }

    bool IsDecoded(const SoundClip& clip) const {
        const auto effect = _effects.find(clip);
        return effect != _effects.end() && effect->second;
    }

    bool PlayEffect(int channel, const SoundClip& clip) {
        Mix_Chunk* effect = Effect(clip);
        return effect && Mix_PlayChannel(channel, effect, 0) >= 0;
    }

    bool PlayMusic(const SoundClip& clip) {
        _music.reset();
        _musicBytes = Read(clip);
        _music.reset(Mix_LoadMUS_RW(Stream(_musicBytes), 1));
        return _music && Mix_PlayMusic(_music.get(), -1) == 0;
    }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };

    static QByteArray Read(const SoundClip& clip) {
        QFile file(SoundPath(clip));
        return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray();
    }

    static SDL_RWops* Stream(const QByteArray& bytes) {
        return SDL_RWFromConstMem(bytes.constData(), static_cast<int>(bytes.size()));
    }

    bool _open = false;
    int _channels = 0;
    std::map<SoundClip, std::unique_ptr<Mix_Chunk, Free>> _effects;
    QByteArray _musicBytes;
    std::unique_ptr<Mix_Music, Free> _music;
};

} // namespace

SoundPlayer::SoundPlayer() {
    connect(this, &SoundPlayer::volumeChanged, this, &SoundPlayer::ApplyVolume);
}

SoundPlayer::~SoundPlayer() {
    Stop();
}

void SoundPlayer::Play() {
    Stop();
    if (clip.isEmpty()) {
        return;
    }
    if (!QFile::exists(SoundPath(clip))) {
        ReportFault(this, "there is no sound called " + clip);
        return;
    }
    if (auto& mixer = PerGame<Mixer>(); mixer.IsOpen()) {
        if (!_channel) {
            _channel = mixer.AddChannel();
        }
        ApplyVolume();
        if (!(isMusic ? mixer.PlayMusic(clip) : mixer.PlayEffect(*_channel, clip))) {
            ReportFault(this, QString("cannot play %1: %2").arg(clip, Mix_GetError()));
        }
    }
    emit started();
}

bool SoundPlayer::Prepare(const SoundClip& clip) {
    if (!QFile::exists(SoundPath(clip))) {
        return false;
    }
    if (auto& mixer = PerGame<Mixer>(); mixer.IsOpen()) {
        mixer.Effect(clip);
    }
    return true;
}

bool SoundPlayer::IsPrepared(const SoundClip& clip) {
    return PerGame<Mixer>().IsDecoded(clip);
}

void SoundPlayer::Stop() {
    if (_channel && isMusic) {
        Mix_HaltMusic();
    } else if (_channel) {
        Mix_HaltChannel(*_channel);
    }
}

void SoundPlayer::ApplyVolume() const {
    const int level = qRound(qBound(0.0, _volume, 1.0) * MIX_MAX_VOLUME);
    if (_channel && isMusic) {
        Mix_VolumeMusic(level);
    } else if (_channel) {
        Mix_Volume(*_channel, level);
    }
}

KAVO_REGISTER(SoundPlayer)

} // namespace kavo

#include "moc_SoundPlayer.cpp"
