#!/usr/bin/env python3
"""Writes a player script of N scalene solves to standard output: the three
sides typed (the first one different each time, so every edit clears the last
solve) and Calculate pressed; at the end the rating counter, which must read N.
Usage: scalene_solves.py N
"""
import sys


def main(n):
    lines = ["# %d scalene solves, three sides each" % n,
             "call CALCULAR.QuitarTutorialFinal",
             "call GestorCanvas.ActivarCanvasTrianguloEscaleno"]
    for i in range(n):
        lines += ["set CalcularEscaleno.ladoA %d.%03d" % (4 + i % 3, i % 1000),
                  "set CalcularEscaleno.ladoB 5",
                  "set CalcularEscaleno.ladoC 6",
                  "press BotonCalcularEscaleno"]
    lines += ["get CalcularEscaleno.calculado", "pref Rating"]
    sys.stdout.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    main(int(sys.argv[1]))
