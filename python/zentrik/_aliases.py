"""Conventional English names of the named entries, each given only where
the entry is that indicator (the same function object under both names).
Plain data: the reference site reads it too."""

ENGLISH_ALIASES = {
    "sma": "Srednee",                  # simple moving average of the close
    "ema": "SredneeX",                 # exponential moving average of the close
    "wma": "SredneeW",                 # linearly weighted moving average of the close
    "typical_price": "TypPrice",       # (high + low + close) / 3
    "weighted_close": "WCLPrice",      # (high + low + 2 close) / 4
    "stochastic": "StochOsc",          # slow stochastic %K
    "williams_r": "WILL",              # Williams %R over 14 bars (0 .. 100 scale)
    "center_of_gravity": "CG",         # Ehlers' centre of gravity
    "plus_dm": "PlusDM",               # Wilder-smoothed plus directional movement
    "minus_dm": "MinusDM",             # Wilder-smoothed minus directional movement
    "parabolic_sar": "SAR",            # Wilder's parabolic stop and reverse
    "linear_regression": "Regress",    # 14-bar least-squares line
    "time_series_forecast": "TSF",     # 14-bar line one bar ahead
    "fisher_transform": "FishTrans",   # Fisher transform of the median price
    "true_strength_index": "TSI",      # true strength index
    "accelerator_oscillator": "IAC",   # Bill Williams' accelerator
    "aroon_up": "ARoondMax",
    "aroon_down": "ARoondMin",
    "ultimate_oscillator": "Ultima",
    "median": "Mediana",               # median of the closes before each bar
    "fractals": "Fractal",             # Bill Williams' fractal signal codes
}
