// The two tunes. Each is eight bars over a chord per half bar: a bass, a broken-chord
// accompaniment and a melody, plus soft drums on the title and a pad on the play screen, whose
// music should stay out of the way of thinking.
#include <array>
#include <utility>
#include <vector>

#include "layout/sounds/clips.h"
#include "layout/sounds/synth.h"

namespace hexfit::sound {
namespace {

// Render treats these two as one grid: 8 × 4 = 32 beats, cut into 16 half bars. A melody has to
// add up to 32 beats to fill it. A shorter one leaves the lead silent at the end, and a longer one
// wraps round onto the opening bars.
constexpr int kBars = 8;
// The four eighths that Render plays per half bar fill it exactly only while this is 4.
constexpr int kBeatsPerBar = 4;

struct Chord {
  std::array<int, 4> tones;  // MIDI notes, low to high, for the accompaniment
  int bass;
};

struct Step {
  float beats;
  int note;  // MIDI; 0 is a rest
};

struct Tune {
  double bpm;
  std::array<Chord, kBars * 2> chords;  // one per half bar
  std::vector<Step> melody;
  // Values index Chord::tones, so they must stay within 0 to 3. The first four serve even half
  // bars and the last four odd ones, each over its own chord.
  std::array<int, 8> pattern;  // accompaniment: chord tone index for each eighth of a bar
  bool drums;
  bool pad;
};

// Each of these tables is built on first use and then kept, since filling one takes 2048 sines per
// harmonic.
const Wavetable& Lead() {
  static const Wavetable t{1.0f, 0.42f, 0.2f, 0.1f, 0.04f};
  return t;
}
const Wavetable& Bell() {
  static const Wavetable t{1.0f, 0.12f, 0.3f, 0.0f, 0.08f};
  return t;
}
const Wavetable& Pluck() {
  static const Wavetable t{1.0f, 0.3f, 0.12f, 0.05f};
  return t;
}
const Wavetable& Bass() {
  static const Wavetable t{1.0f, 0.55f, 0.25f, 0.1f};
  return t;
}
const Wavetable& Soft() {
  static const Wavetable t{1.0f, 0.2f, 0.08f};
  return t;
}
const Wavetable& Sine() {
  static const Wavetable t{1.0f};
  return t;
}

// Lays bass, accompaniment, pad, drums and melody into one wrapping mix, then lets LoopClip scale
// the sum. The gains below therefore only set the balance between voices, not the final loudness.
SoundClip Render(const char* name, const Tune& tune, bool bellLead, std::vector<float>& scratch) {
  const double beat = 60.0 / tune.bpm;
  const double halfBar = beat * kBeatsPerBar / 2;
  Mix mix{std::move(scratch), true, kSampleRate / 2};
  // At 120 bpm a beat is 0.5 s, so the loop is 16 s or 352800 frames at 22050 Hz. The buffer may
  // still hold the previous tune, so it must be cleared as well as sized.
  mix.samples.assign(Frames(beat * kBeatsPerBar * kBars, mix.rate), 0.0f);

  for (int h = 0; h < kBars * 2; ++h) {
    const Chord& chord = tune.chords[static_cast<size_t>(h)];
    double at = h * halfBar;
    // Held for 0.85 of the half bar plus a 0.12 s release: 0.97 s of 1 s at 120 bpm, so one bass
    // note has ended before the next begins.
    AddNote(mix, Bass(),
            {at,
             MidiHz(static_cast<float>(chord.bass)),
             static_cast<float>(halfBar * 0.85),
             0.26f,
             {0.008f, 0.9f, 0.12f}});
    for (int e = 0; e < 4; ++e) {
      int index = tune.pattern[static_cast<size_t>((h % 2) * 4 + e)];
      // The first eighth of each half bar is accented. With a pad the plucks drop to 0.8 of their
      // gain, 0.136 and 0.104, to leave room for it.
      float gain = (e == 0 ? 0.17f : 0.13f) * (tune.pad ? 0.8f : 1.0f);
      AddNote(mix, Pluck(),
              {at + e * beat / 2,
               MidiHz(static_cast<float>(chord.tones[static_cast<size_t>(index)])),
               static_cast<float>(beat * 0.4),
               gain,
               {0.003f, tune.pad ? 0.3f : 0.2f, 0.05f}});
    }
    if (tune.pad) {
      // Third and fifth only: the root is already in the bass and the accompaniment.
      for (int k = 1; k < 3; ++k) {
        // The slow release carries each pad chord into the next. At 100 bpm it lasts 0.96 + 0.45 =
        // 1.41 s against a half bar of 1.2 s, and the last one rings over the loop point into the
        // start.
        AddNote(mix, Soft(),
                {at,
                 MidiHz(static_cast<float>(chord.tones[static_cast<size_t>(k)])),
                 static_cast<float>(halfBar * 0.8),
                 0.07f,
                 {0.25f, 0.0f, 0.45f}});
      }
    }
    if (tune.drums) {
      // A drum beat made from a sine that falls from 110 to 45 Hz in 0.09 s while it decays.
      AddNote(mix, Sine(), {at, 110.0f, 0.06f, 0.5f, {0.002f, 0.11f, 0.06f}, 45.0f, 0.09f});
      for (int e = 1; e < 4; e += 2) {
        // Short noise ticks on the off-beat eighths. The seeds run from 2 to 64 without repeating,
        // so each tick differs from the others but is the same on every run.
        AddNoise(mix, {at + e * beat / 2,
                       0.01f,
                       0.05f,
                       {0.001f, 0.025f, 0.03f},
                       9000,
                       6000,
                       static_cast<uint32_t>(h * 4 + e + 1)});
      }
    }
  }

  double at = 0;
  for (const Step& s : tune.melody) {
    if (s.note > 0) {
      float length = static_cast<float>(s.beats * beat);
      if (bellLead) {
        AddNote(
            mix, Bell(),
            {at, MidiHz(static_cast<float>(s.note)), length * 0.9f, 0.34f, {0.006f, 0.9f, 0.12f}});
      } else {
        AddNote(mix, Lead(),
                {at,
                 MidiHz(static_cast<float>(s.note)),
                 length * 0.85f,
                 0.34f,
                 {0.004f, 0.45f, 0.08f}});
      }
    }
    // Rests advance the time too; otherwise later notes would slip forward against the chords.
    at += s.beats * beat;
  }
  SoundClip clip = LoopClip(name, mix, 0.5f);
  // Hands the buffer back for the next tune to reuse. This has to follow LoopClip, which still
  // reads the mix and leaves it at twice its length.
  scratch = std::move(mix.samples);
  return clip;
}

}  // namespace

SoundClip MakeTitleTune(std::vector<float>& scratch) {
  const Chord c{{60, 64, 67, 72}, 48};
  const Chord g{{55, 59, 62, 67}, 43};
  const Chord am{{57, 60, 64, 69}, 45};
  const Chord f{{53, 57, 60, 65}, 41};
  Tune tune{120.0,
            {c, c, g, g, am, am, f, f, c, c, g, g, f, g, c, c},
            {{1, 76},    {1, 79},    {1, 84},    {0.5f, 79}, {0.5f, 76},  //
             {1, 74},    {1, 79},    {2, 83},                             //
             {1, 84},    {0.5f, 83}, {0.5f, 81}, {1, 76},    {1, 81},     //
             {1.5f, 81}, {0.5f, 79}, {1, 77},    {1, 72},                 //
             {0.5f, 76}, {0.5f, 79}, {1, 84},    {1, 86},    {1, 84},     //
             {1, 83},    {1, 79},    {2, 86},                             //
             {1, 84},    {1, 81},    {1, 83},    {1, 86},                 //
             {3, 84},    {1, 0}},
            {0, 2, 3, 2, 1, 2, 3, 2},
            true,
            false};
  return Render("music_title", tune, false, scratch);
}

SoundClip MakePlayTune(std::vector<float>& scratch) {
  const Chord f{{53, 57, 60, 65}, 41};
  const Chord ce{{52, 55, 60, 64}, 40};
  const Chord dm{{50, 53, 57, 62}, 38};
  const Chord bb{{46, 53, 58, 62}, 46};
  const Chord c{{48, 55, 60, 64}, 36};
  Tune tune{100.0,
            {f, f, ce, ce, dm, dm, bb, bb, f, f, c, c, bb, bb, c, c},
            {{2, 81},    {1, 84},    {1, 81},           //
             {3, 79},    {1, 76},                       //
             {1, 77},    {1, 81},    {2, 86},           //
             {1.5f, 84}, {0.5f, 82}, {2, 81},           //
             {1, 81},    {1, 84},    {2, 89},           //
             {1.5f, 88}, {0.5f, 86}, {2, 84},           //
             {1, 86},    {1, 84},    {1, 82}, {1, 79},  //
             {3, 79},    {1, 0}},
            {0, 1, 2, 3, 2, 1, 2, 1},
            false,
            true};
  return Render("music_play", tune, true, scratch);
}

}  // namespace hexfit::sound
