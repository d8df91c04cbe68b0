#!/usr/bin/python3
"""The reference of bench/dtf_transform: the coax distance-to-fault levels of the sweep in the
input JSON with numpy and scipy.signal's chirp-Z transform, timed with timeit.

usage: dtf_transform_scipy.py INPUT.json OUTPUT.json

Writes the levels of one-shot czt and the medians (microseconds per call) of the one-shot czt
function and of a precomputed scipy.signal.CZT object. Runs offline.
"""

import json
import statistics
import sys
import timeit

import numpy as np
from scipy import signal

TWO_WAY_SPEED = 1.5e8


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        sweep = json.load(f)
    mag_db = np.array(sweep["mag_db"])
    phase_deg = np.array(sweep["phase_deg"])
    n = len(mag_db)
    f0, df = sweep["start_hz"], sweep["step_hz"]
    root_eps = np.sqrt(sweep["eps"])
    t0 = sweep["start_m"] * root_eps / TWO_WAY_SPEED
    dt = (sweep["stop_m"] - sweep["start_m"]) * root_eps / TWO_WAY_SPEED / (n - 1)
    tk = t0 + np.arange(n) * dt
    dk = tk * TWO_WAY_SPEED / root_eps
    floor_db = sweep["floor_db"]
    loss_term = 2 * sweep["loss_db_per_m"] * dk
    # sum x(n) exp(i 2 pi n df (t0 + k dt)) is czt with a = exp(-i 2 pi df t0), w = exp(i 2 pi df dt).
    a = np.exp(-2j * np.pi * df * t0)
    w = np.exp(2j * np.pi * df * dt)
    correction = np.exp(2j * np.pi * f0 * tk) / n
    floor_magnitude = 10.0 ** (floor_db / 20)

    def levels(transform):
        x = 10.0 ** (mag_db / 20) * np.exp(1j * np.deg2rad(phase_deg))
        magnitude = np.abs(transform(x) * correction)
        safe = np.maximum(magnitude, floor_magnitude)
        return np.where(magnitude < floor_magnitude, floor_db, 20 * np.log10(safe)) + loss_term

    def one_shot(x):
        return signal.czt(x, n, w, a)

    planned = signal.CZT(n, n, w, a)

    def median_us(transform):
        calls = 200
        runs = timeit.repeat(lambda: levels(transform), number=calls, repeat=15)
        return statistics.median(runs) / calls * 1e6

    result = {
        "levels_db": levels(one_shot).tolist(),
        "czt_us": median_us(one_shot),
        "czt_object_us": median_us(planned),
    }
    print("scipy czt %.1f us, CZT object %.1f us per call" % (result["czt_us"], result["czt_object_us"]))
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        json.dump(result, f)


if __name__ == "__main__":
    main()
