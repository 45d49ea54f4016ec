"""What the browser build's benchmarks (first_frame.py, web_figures.py) share:
their rounds, the load they may run under, and the median and range of each
figure at the end."""
import os, statistics, subprocess


class Figures(dict):
    """Each figure's values, one a round, by name."""

    def note(self, name, value):
        self.setdefault(name, []).append(value)


def run_rounds(rounds, one_round, loaded, site, work, digits=0, first=None):
    """`first()`, then `one_round(r, figures)` for each round r, then each figure's median and range
    (`digits` after the point). With `loaded`, on two cores (0 and 1, which the browsers and the
    game inherit) that two busy loops keep loaded as well. The site stops and `work` goes at the
    end, however it ends."""
    busy = []
    if loaded:
        os.sched_setaffinity(0, {0, 1})
        busy = [subprocess.Popen(["sh", "-c", "while :; do :; done"]) for _ in range(2)]
    try:
        if first:
            first()
        figures = Figures()
        for r in range(rounds):
            one_round(r, figures)
        for k, v in figures.items():
            print(f"{k}: median {statistics.median(v):.{digits}f} (range {min(v):.{digits}f}-{max(v):.{digits}f})")
    finally:
        for b in busy:
            b.kill()
        site.stop()
        subprocess.run(["rm", "-rf", work])
