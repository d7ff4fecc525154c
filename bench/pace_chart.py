#!/usr/bin/env python3
"""Draws the game minutes of each level of both runs as a small bar chart (SVG).

usage: bench/pace_chart.py PACE.csv OUT.svg
PACE.csv is what `moxian-bench --pace-csv PACE.csv` writes: level, run_one_minutes, run_two_minutes.
"""
import csv
import sys


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    rows = []
    with open(sys.argv[1], newline="") as f:
        for row in csv.DictReader(f):
            one = float(row["run_one_minutes"] or 0)
            two = float(row["run_two_minutes"] or 0)
            rows.append((int(row["level"]), one, two))
    if not rows:
        print("no levels in the file", file=sys.stderr)
        return 1
    width, height = 720, 300
    left, right, top, bottom = 52, 16, 28, 40
    plot_w, plot_h = width - left - right, height - top - bottom
    peak = max(max(one, two) for _, one, two in rows) or 1
    step = 10 ** len(str(int(peak))) / 10
    while peak / step > 6:
        step *= 2
    scale_top = step * (int(peak / step) + 1)
    slot = plot_w / len(rows)
    bar = slot * 0.38
    out = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'font-family="sans-serif" font-size="11">',
        f'<rect width="{width}" height="{height}" fill="#f6f0e2"/>',
        f'<text x="{left}" y="18" font-size="13" fill="#3a3026">Game minutes per level</text>',
        f'<rect x="{width - 230}" y="9" width="10" height="10" fill="#3d8b73"/>'
        f'<text x="{width - 215}" y="18" fill="#3a3026">run one</text>',
        f'<rect x="{width - 150}" y="9" width="10" height="10" fill="#b8860b"/>'
        f'<text x="{width - 135}" y="18" fill="#3a3026">run two</text>',
    ]
    tick = 0.0
    while tick <= scale_top + 1e-9:
        y = top + plot_h - plot_h * tick / scale_top
        out.append(f'<line x1="{left}" y1="{y:.1f}" x2="{width - right}" y2="{y:.1f}" '
                   f'stroke="#d8ccb4" stroke-width="1"/>')
        out.append(f'<text x="{left - 6}" y="{y + 4:.1f}" text-anchor="end" fill="#6b5d4b">'
                   f'{tick:g}</text>')
        tick += step
    for i, (level, one, two) in enumerate(rows):
        x = left + slot * i + slot * 0.1
        for offset, value, colour in ((0, one, "#3d8b73"), (bar, two, "#b8860b")):
            h = plot_h * value / scale_top
            out.append(f'<rect x="{x + offset:.1f}" y="{top + plot_h - h:.1f}" '
                       f'width="{bar:.1f}" height="{h:.1f}" fill="{colour}"/>')
        out.append(f'<text x="{x + bar:.1f}" y="{height - bottom + 14}" text-anchor="middle" '
                   f'fill="#6b5d4b">{level}</text>')
    out.append(f'<text x="{left + plot_w / 2:.1f}" y="{height - 8}" text-anchor="middle" '
               f'fill="#3a3026">level</text>')
    out.append("</svg>")
    with open(sys.argv[2], "w") as f:
        f.write("\n".join(out) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
