#!/usr/bin/env python3
"""Generates src/core/text/LunarTables.cpp: the Chinese lunar calendar 1901-2050.

Inputs:
  LUNAR_YEARS below: the widely published compact table of the Chinese
      calendar (one word per lunar year: bits 15..4 the sizes of months 1..12,
      1 = 30 days; bits 3..0 the leap month, 0 = none; bit 16 the size of the
      leap month), written down by hand for 1901-2050, checked against the
      new-year days in NEW_YEARS and day by day against ICU's astronomical
      Chinese calendar (libicu72). ICU differs only in the leap months of
      1917, 1922 and 1987 and in seven months whose new moon falls within ten
      minutes of Beijing midnight (1954, 1955, 1999, 2012, 2018, 2027, 2030);
      there the table keeps the published calendar.
  The 24 solar terms are computed here: the day in Beijing time (UTC+8) on
      which the Sun's apparent longitude reaches each multiple of 15 degrees,
      by the solar theory of J. Meeus, Astronomical Algorithms, ch. 25 (VSOP87
      truncated, about one arc second, under a minute of time), with Delta T
      of Espenak and Meeus. Terms within two minutes of midnight are listed on
      stderr to be checked against the published calendar.

Output tables, one entry per year 1901..2050:
  monthSizes: the months in their order (1..12, the leap month right after the
      month it repeats) in bits 15, 14, ... downwards, 1 = 30 days.
  leapMonths: the leap month, two years per byte, the even distance from 1901
      in the high half.
  solarTerms: per solar month, the first term on day 15 - high half, the
      second on day 15 + low half.

Run from the repository root:  python3 tools/gen_lunar_tables.py
"""

import datetime
import math
import sys

OUTPUT = "src/core/text/LunarTables.cpp"
FIRST, LAST = 1901, 2050

LUNAR_YEARS = [
    0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2,  # 1901-1909
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977,  # 1910
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970,  # 1920
    0x06566, 0x0d4a0, 0x0ea50, 0x16a95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950,  # 1930
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557,  # 1940
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5b0, 0x14573, 0x052b0, 0x0a9a8, 0x0e950, 0x06aa0,  # 1950
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0,  # 1960
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b6a0, 0x195a6,  # 1970
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570,  # 1980
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0,  # 1990
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5,  # 2000
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930,  # 2010
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530,  # 2020
    0x05aa0, 0x076a3, 0x096d0, 0x04afb, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45,  # 2030
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0,  # 2040
    0x14b63,  # 2050
]

# Lunar new-year days the table must reproduce.
NEW_YEARS = {
    1901: (2, 19), 1912: (2, 18), 1949: (1, 29), 1966: (1, 21), 1976: (1, 31), 1990: (1, 27),
    2000: (2, 5), 2006: (1, 29), 2008: (2, 7), 2019: (2, 5), 2023: (1, 22), 2024: (2, 10), 2025: (1, 29),
}


def leap_month(word):
    return word & 0xF


def month_sizes_in_order(word):
    """The day counts of the year's months in their order, the leap month after its twin."""
    sizes = []
    for month in range(1, 13):
        sizes.append(30 if word & (0x10000 >> month) else 29)
        if month == leap_month(word):
            sizes.append(30 if word & 0x10000 else 29)
    return sizes


def month_size_word(word):
    bits = 0
    for i, size in enumerate(month_sizes_in_order(word)):
        if size == 30:
            bits |= 0x8000 >> i
    return bits


def check_new_years():
    day = datetime.date(1901, 2, 19)
    for year, word in zip(range(FIRST, LAST + 1), LUNAR_YEARS):
        if year in NEW_YEARS and (day.month, day.day) != NEW_YEARS[year]:
            sys.exit("new year %d computed as %s" % (year, day))
        day += datetime.timedelta(days=sum(month_sizes_in_order(word)))


# --- Solar terms -----------------------------------------------------------

def julian_day(moment):
    return moment.toordinal() + 1721424.5 + (moment - datetime.datetime.combine(moment.date(), datetime.time())) \
        / datetime.timedelta(days=1)


def delta_t_seconds(year):
    """Delta T (TT - UT) by the polynomials of Espenak and Meeus."""
    if year < 1920:
        t = year - 1900
        return -2.79 + 1.494119 * t - 0.0598939 * t ** 2 + 0.0061966 * t ** 3 - 0.000197 * t ** 4
    if year < 1941:
        t = year - 1920
        return 21.20 + 0.84493 * t - 0.076100 * t ** 2 + 0.0020936 * t ** 3
    if year < 1961:
        t = year - 1950
        return 29.07 + 0.407 * t - t ** 2 / 233 + t ** 3 / 2547
    if year < 1986:
        t = year - 1975
        return 45.45 + 1.067 * t - t ** 2 / 260 - t ** 3 / 718
    if year < 2005:
        t = year - 2000
        return 63.86 + 0.3345 * t - 0.060374 * t ** 2 + 0.0017275 * t ** 3 + 0.000651814 * t ** 4 \
            + 0.00002373599 * t ** 5
    if year < 2050:
        t = year - 2000
        return 62.92 + 0.32217 * t + 0.005589 * t ** 2
    return -20 + 32 * ((year - 1820) / 100) ** 2 - 0.5628 * (2150 - year)


# Heliocentric longitude of the Earth, VSOP87 as truncated in Meeus, Appendix
# III: terms (A, B, C) of A cos(B + C tau), A in 1e-8 radians, per power of tau.
EARTH_L = [
    [(175347046, 0, 0), (3341656, 4.6692568, 6283.07585), (34894, 4.6261, 12566.1517),
     (3497, 2.7441, 5753.3849), (3418, 2.8289, 3.5231), (3136, 3.6277, 77713.7715),
     (2676, 4.4181, 7860.4194), (2343, 6.1352, 3930.2097), (1324, 0.7425, 11506.7698),
     (1273, 2.0371, 529.691), (1199, 1.1096, 1577.3435), (990, 5.233, 5884.927), (902, 2.045, 26.298),
     (857, 3.508, 398.149), (780, 1.179, 5223.694), (753, 2.533, 5507.553), (505, 4.583, 18849.228),
     (492, 4.205, 775.523), (357, 2.92, 0.067), (317, 5.849, 11790.629), (284, 1.899, 796.298),
     (271, 0.315, 10977.079), (243, 0.345, 5486.778), (206, 4.806, 2544.314), (205, 1.869, 5573.143),
     (202, 2.458, 6069.777), (156, 0.833, 213.299), (132, 3.411, 2942.463), (126, 1.083, 20.775),
     (115, 0.645, 0.98), (103, 0.636, 4694.003), (102, 0.976, 15720.839), (102, 4.267, 7.114),
     (99, 6.21, 2146.17), (98, 0.68, 155.42), (86, 5.98, 161000.69), (85, 1.3, 6275.96),
     (85, 3.67, 71430.7), (80, 1.81, 17260.15), (79, 3.04, 12036.46), (75, 1.76, 5088.63),
     (74, 3.5, 3154.69), (74, 4.68, 801.82), (70, 0.83, 9437.76), (62, 3.98, 8827.39), (61, 1.82, 7084.9),
     (57, 2.78, 6286.6), (56, 4.39, 14143.5), (56, 3.47, 6279.55), (52, 0.19, 12139.55),
     (52, 1.33, 1748.02), (51, 0.28, 5856.48), (49, 0.49, 1194.45), (41, 5.37, 8429.24),
     (41, 2.4, 19651.05), (39, 6.17, 10447.39), (37, 6.04, 10213.29), (37, 2.57, 1059.38),
     (36, 1.71, 2352.87), (36, 1.78, 6812.77), (33, 0.59, 17789.85), (30, 0.44, 83996.85),
     (30, 2.74, 1349.87), (25, 3.16, 4690.48)],
    [(628331966747, 0, 0), (206059, 2.678235, 6283.07585), (4303, 2.6351, 12566.1517), (425, 1.59, 3.523),
     (119, 5.796, 26.298), (109, 2.966, 1577.344), (93, 2.59, 18849.23), (72, 1.14, 529.69),
     (68, 1.87, 398.15), (67, 4.41, 5507.55), (59, 2.89, 5223.69), (56, 2.17, 155.42), (45, 0.4, 796.3),
     (36, 0.47, 775.52), (29, 2.65, 7.11), (21, 5.34, 0.98), (19, 1.85, 5486.78), (19, 4.97, 213.3),
     (17, 2.99, 6275.96), (16, 0.03, 2544.31), (16, 1.43, 2146.17), (15, 1.21, 10977.08),
     (12, 2.83, 1748.02), (12, 3.26, 5088.63), (12, 5.27, 1194.45), (12, 2.08, 4694.0),
     (11, 0.77, 553.57), (10, 1.3, 6286.6), (10, 4.24, 1349.87), (9, 2.7, 242.73), (9, 5.64, 951.72),
     (8, 5.3, 2352.87), (6, 2.65, 9437.76), (6, 4.67, 4690.48)],
    [(52919, 0, 0), (8720, 1.0721, 6283.0758), (309, 0.867, 12566.152), (27, 0.05, 3.52),
     (16, 5.19, 26.3), (16, 3.68, 155.42), (10, 0.76, 18849.23), (9, 2.06, 77713.77), (7, 0.83, 775.52),
     (5, 4.66, 1577.34), (4, 1.03, 7.11), (4, 3.44, 5573.14), (3, 5.14, 796.3), (3, 6.05, 5507.55),
     (3, 1.19, 242.73), (3, 6.12, 529.69), (3, 0.31, 398.15), (3, 2.28, 553.57), (2, 4.38, 5223.69),
     (2, 3.75, 0.98)],
    [(289, 5.844, 6283.076), (35, 0, 0), (17, 5.49, 12566.15), (3, 5.2, 155.42), (1, 4.72, 3.52),
     (1, 5.3, 18849.23), (1, 5.97, 242.73)],
    [(114, 3.142, 0), (8, 4.13, 6283.08), (1, 3.84, 12566.15)],
    [(1, 3.14, 0)],
]


def apparent_longitude(jde):
    """The Sun's apparent longitude in degrees (Meeus, ch. 25, higher accuracy)."""
    tau = (jde - 2451545.0) / 365250
    earth = sum(sum(a * math.cos(b + c * tau) for a, b, c in series) * tau ** power
                for power, series in enumerate(EARTH_L)) / 1e8
    t = tau * 10
    sun = math.degrees(earth) + 180 - 0.09033 / 3600
    omega = math.radians(125.04452 - 1934.136261 * t)
    mean_sun = math.radians(280.4665 + 36000.7698 * t)
    mean_moon = math.radians(218.3165 + 481267.8813 * t)
    nutation = (-17.20 * math.sin(omega) - 1.32 * math.sin(2 * mean_sun) - 0.23 * math.sin(2 * mean_moon)
                + 0.21 * math.sin(2 * omega)) / 3600
    anomaly = math.radians(357.52911 + 35999.05029 * t)
    distance = 1.000001018 * (1 - 0.016708634 ** 2) / (1 + 0.016708634 * math.cos(anomaly))
    aberration = -20.4898 / 3600 / distance
    return (sun + nutation + aberration) % 360


def term_moment(year, index):
    """Beijing time at which term index (1 = 小寒 .. 24 = 冬至) of the year falls."""
    target = (285 + 15 * (index - 1)) % 360
    guess = datetime.datetime(year, 1, 6) + datetime.timedelta(days=15.2 * (index - 1))
    jd = julian_day(guess)
    for _ in range(20):
        jde = jd + delta_t_seconds(year) / 86400
        diff = (target - apparent_longitude(jde) + 180) % 360 - 180
        jd += diff / 360 * 365.2422
    utc = datetime.datetime(2000, 1, 1, 12) + datetime.timedelta(days=jd - 2451545.0)
    return utc + datetime.timedelta(hours=8)


def solar_term_bytes(year, uncertain):
    row = []
    for month in range(1, 13):
        first = term_moment(year, 2 * month - 1)
        second = term_moment(year, 2 * month)
        for moment in (first, second):
            minutes = moment.hour * 60 + moment.minute
            if minutes < 2 or minutes > 1437:
                uncertain.append(moment.strftime("%Y-%m-%d %H:%M"))
        row.append(((15 - first.day) << 4) | (second.day - 15))
    return row


# --- Output ----------------------------------------------------------------

def write_words(out, name, ctype, values, per_line, digits):
    out.write("const %s %s[%d] = {\n" % (ctype, name, len(values)))
    for i in range(0, len(values), per_line):
        out.write("    " + " ".join("0x%0*X," % (digits, v) for v in values[i:i + per_line]) + "\n")
    out.write("};\n\n")


def main():
    if len(LUNAR_YEARS) != LAST - FIRST + 1:
        sys.exit("%d years in the table" % len(LUNAR_YEARS))
    check_new_years()
    sizes = [month_size_word(w) for w in LUNAR_YEARS]
    leaps = []
    for i in range(0, len(LUNAR_YEARS), 2):
        leaps.append((leap_month(LUNAR_YEARS[i]) << 4) | leap_month(LUNAR_YEARS[i + 1]))
    uncertain = []
    terms = []
    for year in range(FIRST, LAST + 1):
        terms.extend(solar_term_bytes(year, uncertain))
    with open(OUTPUT, "w", encoding="utf-8") as out:
        out.write("// Generated by tools/gen_lunar_tables.py; do not edit.\n")
        out.write('#include "core/text/LunarTables.h"\n\n')
        out.write("namespace CnDates::tables {\n\n")
        out.write("// Month sizes of the lunar years 1901..2050 in their order, 1 = 30 days, from bit 15 down.\n")
        write_words(out, "monthSizes", "quint16", sizes, 10, 4)
        out.write("// Leap month of two years per byte, the earlier in the high half; 0 = none.\n")
        write_words(out, "leapMonths", "quint8", leaps, 15, 2)
        out.write("// Per solar month of 1901..2050: first term on day 15 - high half, second on 15 + low half.\n")
        write_words(out, "solarTerms", "quint8", terms, 12, 2)
        out.write("} // namespace CnDates::tables\n")
    print("solar terms within two minutes of midnight:", " ".join(uncertain) or "none",
          file=sys.stderr)


if __name__ == "__main__":
    main()
