"""Sound recipes: every effect and tune is synthesised with sox and encoded with lame.

sox runs in repeatable mode (-R: fixed dither and noise seeds) and lame writes no tags
besides its own header, so the same recipe always gives the same bytes."""

import os
import subprocess

RATE = "44100"


class Synth:
    def __init__(self, work):
        self.work = work
        self.count = 0
        os.makedirs(work, exist_ok=True)

    def _path(self, key):
        return os.path.join(self.work, key + ".wav")

    def sox(self, *args):
        subprocess.run(["sox", "-R", *[str(a) for a in args]], check=True)

    def tone(self, dur, wave, freq, gain=0.0, fade=None, effects=()):
        """One note (or sweep "f1-f2"; "" for noise); a cached file per distinct recipe."""
        key = "t_%s_%s_%s_%s_%s_%s" % (dur, wave, freq, gain, fade, "_".join(str(e) for e in effects))
        key = key.replace(" ", "").replace("/", "")
        path = self._path(key)
        if not os.path.exists(path):
            fade_out = fade if fade is not None else dur * 0.6
            pitch = [freq] if freq != "" else []
            # Headroom before the filters keeps them from clipping; the final pass normalises.
            self.sox("-n", "-r", RATE, "-c", "1", "-b", "16", path, "synth", dur, wave, *pitch, "gain", gain - 6,
                     *effects, "fade", "q", 0.004, dur, fade_out)
        return path

    def rest(self, dur):
        path = self._path("rest_%s" % dur)
        if not os.path.exists(path):
            self.sox("-n", "-r", RATE, "-c", "1", "-b", "16", path, "trim", 0, dur)
        return path

    def _new(self, prefix):
        self.count += 1
        return self._path("%s%d" % (prefix, self.count))

    def seq(self, parts):
        if len(parts) == 1:
            return parts[0]
        path = self._new("seq")
        self.sox(*parts, path)
        return path

    def mix(self, parts, effects=()):
        path = self._new("mix")
        if len(parts) == 1:
            self.sox(parts[0], path, *effects)
        else:
            self.sox("-m", *parts, path, *effects)
        return path

    def finish(self, source, target, loop=False):
        """Normalise, clean the ends and encode."""
        wav = self._new("final")
        ends = ["fade", "t", 0.01, "-0", 0.01] if loop else ["fade", "t", 0.003, "-0", 0.02]
        self.sox(source, wav, "norm", -1, *ends)
        bitrate = "96" if loop else "64"
        subprocess.run(["lame", "--quiet", "-m", "m", "-b", bitrate, "--resample", "44.1", wav, target], check=True)


NOTES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def freq(name):
    """'A4' → 440 Hz; sharps as 'F#5'."""
    semis = NOTES[name[0]] + (1 if "#" in name else 0)
    octave = int(name[-1])
    return round(440.0 * 2 ** ((semis + 12 * (octave - 4)) / 12.0), 2)


def arpeggio(sy, notes, step, wave="square", gain=-8.0):
    return sy.seq([sy.tone(step, wave, freq(n), gain) for n in notes])


# Effects: (name, builder)

def click(sy):
    return sy.tone(0.05, "sine", 1800, 0, 0.045)


def small_coin(sy):
    return sy.seq([sy.tone(0.06, "square", freq("B5"), -10, 0.01), sy.tone(0.2, "square", freq("E6"), -10, 0.18)])


def big_coin(sy):
    return sy.seq([sy.tone(0.06, "square", freq("E6"), -10, 0.01), sy.tone(0.06, "square", freq("B5"), -10, 0.01),
                   sy.tone(0.28, "square", freq("E6"), -10, 0.26)])


def diamond(sy):
    run = arpeggio(sy, ["C6", "E6", "G6", "C7", "E7"], 0.05, "sine", -4)
    return sy.mix([run, sy.tone(0.5, "sine", freq("G7"), -14, 0.45)])


def get_item(sy):
    return arpeggio(sy, ["C5", "E5", "G5", "C6", "E6", "G6"], 0.055, "triangle", -4)


def ready_go(sy):
    beep = sy.tone(0.16, "square", freq("A5"), -10, 0.1)
    return sy.seq([beep, sy.rest(0.34), beep, sy.rest(0.34), sy.tone(0.45, "square", freq("A6"), -10, 0.35)])


def alarm(sy):
    hi, lo = sy.tone(0.22, "sawtooth", "880-660", -12, 0.05), sy.tone(0.22, "sawtooth", "660-880", -12, 0.05)
    return sy.seq([hi, lo, hi, lo, hi, lo])


def yun(sy):
    return sy.tone(0.9, "pinknoise", "", -4, 0.5, ("highpass", 600, "lowpass", 3000, "tremolo", 3, 40))


def bomb(sy):
    boom = sy.tone(0.5, "brownnoise", "", 0, 0.45, ("lowpass", 600))
    thump = sy.tone(0.3, "sine", "120-40", -2, 0.25)
    return sy.mix([boom, thump])


def boom_explosion(sy):
    blasts = [sy.tone(0.9, "brownnoise", "", 0, 0.8, ("lowpass", 500)), sy.tone(0.6, "sine", "90-30", 0, 0.5)]
    crackle = sy.tone(0.9, "whitenoise", "", -14, 0.85, ("highpass", 2500, "tremolo", 24, 90))
    return sy.mix(blasts + [crackle])


def ice(sy):
    chime = arpeggio(sy, ["E7", "B6", "G7"], 0.05, "sine", -6)
    return sy.mix([chime, sy.tone(0.18, "whitenoise", "", -16, 0.15, ("highpass", 5000))])


def light(sy):
    return sy.mix([sy.tone(0.18, "square", "1800-400", -12, 0.12), sy.tone(0.18, "sine", "2400-900", -8, 0.14)])


def enemy_dead(sy):
    return sy.mix([sy.tone(0.16, "square", "700-180", -10, 0.12),
                   sy.tone(0.14, "whitenoise", "", -12, 0.12, ("lowpass", 2000))])


def rush_enemy(sy):
    return sy.mix([sy.tone(0.7, "sawtooth", "300-90", -14, 0.4, ("lowpass", 1200)),
                   sy.tone(0.7, "pinknoise", "", -8, 0.5, ("bandpass", 800, "2q"))])


def role_rush(sy):
    return sy.mix([sy.tone(0.6, "sine", "300-1200", -8, 0.3),
                   sy.tone(0.6, "pinknoise", "", -8, 0.4, ("highpass", 1500))])


def role_dead(sy):
    return sy.seq([sy.tone(0.16, "triangle", freq(n), -4, 0.08) for n in ("G5", "E5", "C5")] +
                  [sy.tone(0.5, "triangle", "%s-%s" % (freq("A4"), freq("E4")), -4, 0.4)])


def boss_die(sy):
    first = boom_explosion(sy)
    second = sy.tone(1.2, "brownnoise", "", -2, 1.1, ("lowpass", 300))
    return sy.seq([first, second])


def pass_level(sy):
    lead = sy.seq([sy.tone(d, "square", freq(n), -10, d * 0.5) for n, d in
                   (("C5", 0.15), ("E5", 0.15), ("G5", 0.15), ("C6", 0.3), ("G5", 0.15), ("C6", 0.7))])
    bass = sy.seq([sy.tone(d, "triangle", freq(n), -4, d * 0.6) for n, d in
                   (("C3", 0.45), ("G3", 0.45), ("C4", 0.7))])
    return sy.mix([lead, bass])


def fireworks(n):
    """A rising whistle, a bang and a falling crackle; each of the three rises to its own height."""
    def recipe(sy):
        whistle = sy.tone(0.35, "sine", "%d-%d" % (500 + 150 * n, 1400 + 300 * n), -12, 0.1)
        bang = sy.mix([sy.tone(0.6, "brownnoise", "", 0, 0.55, ("lowpass", 900 + 200 * n)),
                       sy.tone(0.3, "sine", "140-50", -4, 0.25)])
        crackle = sy.tone(0.9, "whitenoise", "", -16, 0.8, ("highpass", 3000, "tremolo", 18 + 6 * n, 90))
        return sy.seq([whistle, sy.mix([bang, crackle])])
    return recipe


def levelup(sy):
    rise = arpeggio(sy, ["C5", "E5", "G5", "C6", "E6", "G6", "C7"], 0.045, "square", -10)
    chord = sy.mix([sy.tone(0.5, "sine", freq("C7"), -6, 0.45), sy.tone(0.5, "triangle", freq("G6"), -8, 0.45)])
    return sy.seq([rise, chord])


EFFECTS = {
    "click": click, "small_coin": small_coin, "big_coin": big_coin, "diamond": diamond, "get_item": get_item,
    "ready_go": ready_go, "alarm": alarm, "yun": yun, "bomb": bomb, "boomExplosion": boom_explosion, "ice": ice,
    "light": light, "enemy_dead": enemy_dead, "rush_enemy": rush_enemy, "role_rush": role_rush,
    "role_dead": role_dead, "boss_die": boss_die, "pass_level": pass_level, "levelup": levelup,
    "fireworks_1": fireworks(1), "fireworks_2": fireworks(2), "fireworks_3": fireworks(3),
}


def tune(sy, chords, melody, beat):
    """A looping tune: melody in eighths (None = rest), bass and drums from the chord list (one chord a bar)."""
    eighth = beat / 2
    lead = sy.seq([sy.rest(eighth) if n is None else sy.tone(eighth, "pluck", freq(n), -6, eighth * 0.7)
                   for n in melody])
    bass_notes = []
    for root in chords:
        for k in range(4):
            bass_notes.append(sy.tone(beat, "square", freq(root + ("2" if k % 2 == 0 else "3")), -16, beat * 0.5,
                                      ("lowpass", 900)))
    bass = sy.seq(bass_notes)
    kick = sy.tone(beat / 2, "sine", "110-40", -3, beat / 2 * 0.8)
    hat = sy.tone(eighth / 2, "whitenoise", "", -20, eighth / 2 * 0.8, ("highpass", 7000))
    snare = sy.tone(beat / 2, "whitenoise", "", -12, beat / 2 * 0.8, ("bandpass", 1800, "1q"))
    bar = [kick, sy.rest(eighth / 2), hat, snare, sy.rest(beat / 2), kick, sy.rest(eighth / 2), hat, snare,
           sy.rest(beat / 2)]
    drums = sy.seq(bar * len(chords))
    return sy.mix([lead, bass, drums])


def bg_game(sy):
    chords = ["C", "A", "F", "G"] * 2
    phrase = ["E5", "G5", "C6", "G5", "E5", "G5", "C6", "D6", "C5", "E5", "A5", "E5", "C6", "B5", "A5", "E5",
              "F5", "A5", "C6", "A5", "F5", "A5", "D6", "C6", "G5", "B5", "D6", "B5", "G5", None, "D5", None]
    answer = phrase[:24] + ["G5", "B5", "D6", "F6", "E6", None, "C6", None]
    return tune(sy, chords, phrase + answer, 0.45)


def bg_start(sy):
    chords = ["F", "C", "D", "A#"] * 2
    phrase = ["A5", None, "C6", "A5", "F5", None, "G5", "A5", "G5", None, "E5", "C5", "E5", "G5", "C6", None,
              "F#5", "A5", "D6", "A5", "F#5", None, "E5", "D5", "A#4", "D5", "F5", "A#5", "A5", None, "F5", None]
    return tune(sy, chords, phrase + phrase, 0.5)


def build(out_dir, work_dir):
    os.makedirs(out_dir, exist_ok=True)
    sy = Synth(work_dir)
    for name, recipe in EFFECTS.items():
        sy.finish(recipe(sy), os.path.join(out_dir, name + ".mp3"))
    for name, recipe in (("bg_game", bg_game), ("bg_start", bg_start)):
        sy.finish(recipe(sy), os.path.join(out_dir, name + ".mp3"), loop=True)
