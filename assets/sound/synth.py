"""Signal helpers for the sound scripts. A signal is a numpy array of samples at RATE: (n,) mono or (n, 2) stereo."""

import io
import wave
import zlib
from typing import Callable, NamedTuple

import numpy as np

RATE = 44100
PEAK_LIMIT = 0.89


class Sound(NamedTuple):
    """A clip. `level` is the RMS of its loudest tenth of a second, in dB below full scale."""

    name: str
    folder: str
    render: Callable[[], np.ndarray]
    level: float = -16
    loop: bool = False


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def random(seed):
    return np.random.default_rng(zlib.crc32(str(seed).encode()))


def noise(seconds, seed=0):
    return random(seed).standard_normal(samples(seconds))


def sine(frequency, seconds):
    """`frequency` is a number, or one value for each sample."""
    return np.sin(2 * np.pi * np.cumsum(np.broadcast_to(frequency, samples(seconds))) / RATE)


def glide(start, end, seconds):
    return np.geomspace(start, end, samples(seconds))


def fade(signal, attack=0.002, release=0.02):
    count = len(signal)
    index = np.arange(count)
    ramp = np.minimum(index / max(samples(attack), 1), (count - 1 - index) / max(samples(release), 1))
    return (signal.T * np.sin(np.clip(ramp, 0, 1) * np.pi / 2) ** 2).T


def decay(signal, lifetime, attack=0.002):
    """The signal dying away to 1/e in `lifetime` seconds."""
    return fade(signal * np.exp(-np.arange(len(signal)) / (RATE * lifetime)), attack, 0.01)


def resonance(modes, seconds, attack=0.001):
    """A struck body, from (frequency, amplitude, lifetime) modes."""
    t = timeline(seconds)
    ring = sum(amplitude * np.sin(2 * np.pi * frequency * t) * np.exp(-t / lifetime)
               for frequency, amplitude, lifetime in modes if frequency < RATE / 2)
    return fade(ring, attack, seconds / 5)


def band(signal, low=0, high=None):
    """Keeps what lies between two frequencies, with gentle slopes. It wraps round, so loops stay seamless."""
    frequencies = np.fft.rfftfreq(len(signal), 1 / RATE) + 1e-6
    gain = 1 / np.sqrt(1 + (low / frequencies) ** 4)
    if high:
        gain /= np.sqrt(1 + (frequencies / high) ** 4)
    return np.fft.irfft(np.fft.rfft(signal.T) * gain, len(signal)).T


def pan(signal, position=0.0):
    """A mono signal placed between left (-1) and right (1)."""
    angle = (position + 1) * np.pi / 4
    return np.outer(signal, (np.cos(angle), np.sin(angle)))


def mix(*events):
    """Sums (start in seconds, signal) pairs, all mono or all stereo."""
    length = max(samples(start) + len(signal) for start, signal in events)
    result = np.zeros((length, *events[0][1].shape[1:]))
    for start, signal in events:
        result[samples(start):samples(start) + len(signal)] += signal
    return result


def reverb(signal, seconds=1.2, wet=0.2):
    """The signal in a soft room, longer by the room's tail."""
    if signal.ndim == 2:
        return np.stack([_reverb(signal[:, side], seconds, wet, side) for side in range(2)], axis=1)
    return _reverb(signal, seconds, wet, 0)


def _reverb(signal, seconds, wet, seed):
    room = decay(band(noise(seconds, seed), 250, 4500), seconds / 6, attack=0.02)
    room *= wet / np.sqrt(np.sum(room ** 2))
    room[0] = 1
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room, size), size)[:length]


def wrap(signal, seconds):
    """A seamless loop: whatever rings on past the end sounds under the start."""
    length = samples(seconds)
    result = np.zeros((length, *signal.shape[1:]))
    for start in range(0, len(signal), length):
        part = signal[start:start + length]
        result[:len(part)] += part
    return result


def _loudness(signal):
    power = signal ** 2 if signal.ndim == 1 else np.mean(signal ** 2, axis=1)
    window = samples(0.1)
    total = np.cumsum(np.pad(power, window))
    return np.sqrt(np.max(total[window:] - total[:-window]) / window)


def _trim(signal):
    magnitude = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    end = np.flatnonzero(magnitude > magnitude.max() * 0.002)[-1] + 1
    return fade(signal[:end], 0.0003, min(0.05, end / RATE / 4))


def to_wav(sound):
    """The clip as a 16-bit WAV file at its level, or quieter where that level would clip."""
    signal = sound.render()
    if not sound.loop:
        signal = _trim(signal)
    gain = min(10 ** (sound.level / 20) / _loudness(signal), PEAK_LIMIT / np.max(np.abs(signal)))
    file = io.BytesIO()
    with wave.open(file, "wb") as writer:
        writer.setparams((signal.ndim, 2, RATE, 0, "NONE", ""))
        writer.writeframes(np.round(signal * gain * 32767).astype("<i2").tobytes())
    return file.getvalue()
