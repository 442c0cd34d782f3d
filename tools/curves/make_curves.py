#!/usr/bin/env python3
"""Writes the long level curves, assets/data/tables/curves.json. Run it after changing a formula."""

import json
from pathlib import Path

OUTPUT = Path(__file__).resolve().parents[2] / "assets/data/tables/curves.json"

TOP_KING_LEVEL = 100
TOP_CARD_LEVEL = 100
TOP_PALACE_LEVEL = 20
STAR_COST_FACTORS = (0.6, 0.7, 0.85, 1.0, 1.2)


def round_to(value, step):
    return max(step, round(value / step) * step)


def fight_experience(level):
    return 10 + 2 * level


def fights_to_leave(level):
    """One fight at first, eight or so at level 10, and over a hundred near the top."""
    return 1 + 0.7 * (level - 1) + 0.004 * (level - 1) ** 2


def king_levels():
    experience = 0
    for level in range(1, TOP_KING_LEVEL + 1):
        least_levy = round_to(900 + 100 * level**1.25, 50)
        yield {
            "id": level,
            "experience": experience,
            "energyMax": 100,
            "energyUp": 10 if level < 10 else 20,
            # Three good ministers fit from the start; six of five stars fit from level 39.
            "command": min(100, 40 + 3 * (level - 1) // 2),
            "taxation": [least_levy, round_to(least_levy * 1.5, 50)],
            "goodslvmax": min(TOP_CARD_LEVEL, level + 9),
            "ministerlvmax": min(TOP_CARD_LEVEL, level + 9),
            "warExp": fight_experience(level),
            "warExp2": 2 * fight_experience(level),
        }
        experience += round(fight_experience(level) * fights_to_leave(level))


def card_costs(factor):
    """The experience to rise to each level. The bar of a card at the cap needs one entry more."""
    return [round_to(factor * (40 + 15 * level + 1.5 * level**2.1), 5) for level in range(1, TOP_CARD_LEVEL + 2)]


def palace_levels():
    def charm(level):
        return 10 * level + level * (level - 1)

    for level in range(1, TOP_PALACE_LEVEL + 1):
        silver = round_to(2000 * level**2.2, 500)
        seconds = 60 * level**2
        yield [charm(level), silver, seconds, charm(min(level + 1, TOP_PALACE_LEVEL))]


def equipment_levels():
    """By level and star: the silver to strengthen from there, and what decomposing gives, half of it a refund."""
    spent = [0] * len(STAR_COST_FACTORS)
    for level in range(1, TOP_CARD_LEVEL + 1):
        costs = [round_to(factor * (60 + 40 * level + 3 * level**2), 10) for factor in STAR_COST_FACTORS]
        yield [[cost, 200 * star**2 + paid // 2] for star, (cost, paid) in enumerate(zip(costs, spent), 1)]
        spent = [paid + cost for paid, cost in zip(spent, costs)]


def one_row_a_line(name, rows):
    return f'  "{name}": [\n' + ",\n".join(f"    {json.dumps(row)}" for row in rows) + "\n  ]"


def main():
    tables = [
        one_row_a_line("kingLv", king_levels()),
        one_row_a_line("ministerUpgrade", map(card_costs, STAR_COST_FACTORS)),
        f'  "beautyUpgrade": {json.dumps(card_costs(0.8))}',
        one_row_a_line("palaceAtt", palace_levels()),
        one_row_a_line("goodsUpgrade", equipment_levels()),
    ]
    OUTPUT.write_text("{\n" + ",\n".join(tables) + "\n}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
