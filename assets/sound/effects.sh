# One recipe for each sound effect, named as in the sound catalogue. The build renders every
# function of this file; render_effect.sh defines the words:
#
#   wave   AT DB SECONDS      'SYNTH' EFFECT...   a steady layer, starting AT seconds in
#   hit    AT DB SECONDS      'SYNTH' EFFECT...   one that is struck and dies away
#   swell  AT DB SECONDS RISE 'SYNTH' EFFECT...   one that grows and ebbs
#   notes  AT DB INSTRUMENT   'ABC'   EFFECT...   a phrase on the sound font, 50 ms to the note
#   master SECONDS REVERB [DB]                    the mix, cut to length and levelled

readonly CELESTA=8 GLOCKENSPIEL=9 MARIMBA=12 TUBULAR_BELLS=14 TREMOLO_STRINGS=44 HARP=46 CHOIR=52
readonly TRUMPET=56 HORN=60 KOTO=107 WOODBLOCK=115 TAIKO=116

# ---- Weapons ----

# A short swing that lands with a thwack.
attack() {
    swell 0 -9 0.13 0.09 'pinknoise' bandpass 1800 1q
    hit 0.09 0 0.22 'sine 260/70' overdrive 24
    hit 0.09 -1 0.14 'pinknoise' bandpass 1100 0.7q
    master 0.36 10
}

# A keen cut that leaves the steel singing.
wieldSword() {
    swell 0 0 0.2 0.11 'whitenoise' bandpass 3200 1.5q flanger 0 3 60 90 4
    hit 0.1 -9 0.55 'sine 2490'
    hit 0.1 -12 0.45 'sine 3730' tremolo 23 40
    hit 0.1 -15 0.3 'sine 5910'
    master 0.62 25 -2
}

# A blow turned by a bronze shield.
defend() {
    hit 0 -3 0.06 'whitenoise' bandpass 2400 1q
    hit 0 -4 0.14 'sine 190/120'
    hit 0 -2 0.55 'sine 523 synth sine amod 311'
    hit 0 -6 0.4 'sine 1370 synth sine amod 587'
    master 0.55 25
}

# A great hammer, and the ground shaking after it.
smashing() {
    swell 0 -12 0.16 0.13 'pinknoise' lowpass 900
    notes 0.13 0 $TAIKO 'G,8' overdrive 18
    hit 0.13 -1 0.3 'pinknoise' lowpass 2600 overdrive 30
    hit 0.2 -7 0.7 'pinknoise' bandpass 380 1q tremolo 19 80
    master 0.9 30 1
}

# Blades circling ever faster.
whirlwind() {
    swell 0 0 0.34 0.2 'pinknoise' bandpass 520 3q
    swell 0.22 0 0.28 0.16 'pinknoise' bandpass 780 3q
    swell 0.42 0 0.24 0.13 'pinknoise' bandpass 1150 3q
    swell 0.58 0 0.4 0.11 'pinknoise' bandpass 1650 3q
    swell 0 -12 1 0.55 'whitenoise' bandpass 2200 1q tremolo 11 80
    master 1.05 20
}

# Bowstrings, whistling shafts, and the patter where they fall.
rainOfArrows() {
    hit 0 -4 0.2 'pluck 147' echo 1 1 45 0.7 100 0.5
    swell 0.08 -14 0.32 0.2 'sine 3100/1700' echo 1 1 90 0.8 170 0.7 260 0.6
    swell 0.06 -10 0.6 0.3 'whitenoise' bandpass 4200 2q tremolo 17 70
    local at
    for at in 0.42 0.51 0.56 0.66 0.73 0.85; do
        hit $at -3 0.07 'triangle 520/160 synth pinknoise mix'
    done
    master 1 15
}

# A cannon's report and its echo off the hills.
shelling() {
    hit 0 -4 0.07 'whitenoise' lowpass 5000
    hit 0 0 0.6 'sine 150/38' overdrive 26
    hit 0 0 0.9 'pinknoise' lowpass 750 overdrive 28 echo 1 1 280 0.35
    master 1.2 50 1
}

# Something brittle bursts, and its shards scatter.
fragmentation() {
    hit 0 0 0.2 'whitenoise' bandpass 2000 0.6q overdrive 25
    hit 0 -5 0.12 'triangle 420/140'
    local shard
    for shard in 0.06:2870 0.11:4130 0.15:1930 0.22:3410 0.3:5020 0.37:2380 0.48:3790; do
        hit ${shard%:*} -7 0.09 "sine ${shard#*:} synth square amod 730"
    done
    master 0.68 25
}

# ---- Voices and banners ----

# A drum, and a war band's shout over a horn.
warcry() {
    notes 0 -2 $TAIKO 'C3 C6'
    notes 0.05 -2 $HORN '[D,A,]2 [A,D]10'
    swell 0.12 0 0.6 0.08 'sawtooth 215/165 synth 0.6 sawtooth mix 173/139 synth pinknoise mix' \
        highpass 350 equalizer 780 3q 12 equalizer 1250 4q 10 lowpass 2600
    master 1 35
}

# A beast's throaty growl.
roar() {
    swell 0 0 1 0.18 'sawtooth 118/62 synth pinknoise mix' overdrive 32 tremolo 31 75 \
        equalizer 480 2q 8 equalizer 950 3q 6 lowpass 1900
    swell 0.03 -7 0.85 0.2 'pinknoise' bandpass 1300 1.5q tremolo 43 80
    master 1.1 30 1
}

# Heavy cloth cracking in the wind.
flagWaving() {
    swell 0 -5 0.8 0.3 'pinknoise' bandpass 700 0.7q tremolo 13 95
    hit 0.12 -2 0.11 'pinknoise' bandpass 900 0.6q
    hit 0.29 0 0.12 'pinknoise' bandpass 1300 0.6q
    hit 0.44 -3 0.14 'pinknoise' bandpass 750 0.6q
    master 0.82 10
}

# ---- Spells ----

# A warm harp run under a bell.
lightMagic() {
    notes 0 0 $HARP 'G A c d e g8'
    notes 0.25 -2 $CELESTA "[c'e'g']12"
    swell 0.1 -20 0.8 0.3 'sine 3136' tremolo 9 60
    master 1.1 55 -1
}

# Warbling beams that climb and snap.
arcaneMagic() {
    swell 0 0 0.5 0.34 'triangle 280/1500' tremolo 26 85 flanger 1 4 50 80 5
    swell 0 -6 0.5 0.34 'sine 420/2250' tremolo 19 85
    hit 0.42 -2 0.25 'sine 2400/600' echo 1 1 110 0.4 220 0.15
    master 0.92 45 -1
}

# A rush of flame that bursts and crackles.
fireball() {
    swell 0 -1 0.55 0.25 'pinknoise' bandpass 650 0.8q flanger 0 6 55 85 1.2 tremolo 24 35
    hit 0.3 0 0.6 'pinknoise' lowpass 1400 overdrive 28
    hit 0.3 -6 0.3 'sine 170/60'
    hit 0.3 -9 0.65 'whitenoise synth square amod 23 0 0 12 synth square amod 37' bandpass 3500 1q
    master 0.95 20
}

# Frost hisses and icicles chime.
iceMagic() {
    swell 0 -9 0.5 0.1 'whitenoise' highpass 5500 tremolo 38 70
    notes 0.03 0 $GLOCKENSPIEL "b' ^f' ^g' ^c' ^d'6"
    hit 0.28 -5 0.08 'whitenoise' bandpass 3800 2q echo 1 1 35 0.6 85 0.4
    master 0.95 55 -3
}

# A cauldron's thick bubbles and fumes.
poison() {
    swell 0 -17 0.8 0.3 'whitenoise' bandpass 3000 1.2q tremolo 8 50
    local bubble
    for bubble in 0:170/520 0.1:260/760 0.17:140/430 0.3:310/900 0.38:200/610 0.52:150/480 0.6:280/820; do
        hit ${bubble%:*} 0 0.17 "triangle ${bubble#*:}" lowpass 1500
    done
    master 0.85 25
}

# A sour choir over a funeral bell.
evilMagic() {
    notes 0 0 $CHOIR '[D,^G,D^D]14' tremolo 7 45
    notes 0 -3 $TUBULAR_BELLS '[D^G]14' speed 0.7
    swell 0 -11 1 0.3 'sawtooth 110/70' lowpass 700 phaser 0.8 0.7 3 0.6 2
    master 1.2 55
}

# A breath drawn into the dark.
shadowMagic() {
    notes 0 -3 $TREMOLO_STRINGS '[E,F,B,]10'
    swell 0 -2 0.55 0.46 'pinknoise' bandpass 900 2q flanger 2 8 75 90 1.5
    hit 0.48 0 0.4 'sine 330/80' tremolo 16 60 echo 1 1 130 0.35
    master 1.05 55
}

# A hollow dart that falls and pierces.
shadowSpear() {
    swell 0 -2 0.3 0.1 'sawtooth 1500/190' lowpass 2800 flanger 1 5 70 90 6
    swell 0 -12 0.28 0.2 'whitenoise' bandpass 2600 3q
    hit 0.25 0 0.22 'square 150/70' lowpass 1100 echo 1 1 95 0.35 190 0.12
    master 0.7 40
}

# One blip that splits into several.
clone() {
    hit 0 -10 0.16 'pinknoise' bandpass 1500 1q
    swell 0 0 0.11 0.03 'triangle 440/880' echo 1 1 240 0.55 480 0.2
    swell 0.12 -2 0.11 0.03 'triangle 587/1175' echo 1 1 240 0.5 480 0.15
    master 0.8 30 -1
}

# A post driven into the earth starts to hum.
totem() {
    notes 0 0 $WOODBLOCK 'C,3 G,,4'
    notes 0.15 -3 $TAIKO 'E6'
    swell 0.18 -8 0.8 0.2 'triangle 196 synth sine mix 294' tremolo 6 60
    master 1 35
}

# ---- Life and death ----

# A round pop with two droplets after it.
bubbleRupture() {
    hit 0 -8 0.02 'whitenoise' bandpass 2200 1q
    hit 0 0 0.13 'sine 330/1900'
    hit 0.11 -12 0.07 'sine 1100/2600'
    hit 0.18 -17 0.06 'sine 1500/3300'
    master 0.34 20
}

# A choir rises out of a long harp sweep.
revive() {
    notes 0 -1 $HARP "D E ^F A B d e ^f a b d'10"
    notes 0.25 0 $CHOIR '[DAd^f]20' fade h 0.4
    notes 0.55 -8 $CELESTA "[a'd'']12"
    master 1.8 65
}

# ---- Interface ----

# A soft wooden drop; it is heard more than any other sound.
tip() {
    hit 0 0 0.16 'sine 784' fade h 0.006
    hit 0 -17 0.06 'sine 1568' fade h 0.006
    master 0.16 0 -9
}

# Two low notes that shake their head.
menuFail() {
    notes 0 0 $MARIMBA '^D3 A,5'
    hit 0 -7 0.16 'square 311' lowpass 1200
    hit 0.15 -6 0.3 'square 220' lowpass 900
    master 0.48 10 -2
}

# A small fanfare.
upgrade() {
    notes 0 0 $TRUMPET 'G2 c2 d2 [eg]10'
    notes 0 -4 $KOTO 'G,2 C2 D2 [CGc]12'
    notes 0.3 -7 $GLOCKENSPIEL "c' e' g'10"
    master 1.3 45
}

# A key scrapes round and the shackle springs.
openLock() {
    swell 0 -10 0.16 0.08 'whitenoise' bandpass 3400 4q tremolo 45 90
    hit 0.15 -3 0.05 'square 1850 synth whitenoise mix' bandpass 2100 1q
    hit 0.26 0 0.1 'square 620 synth whitenoise mix' bandpass 1200 1q
    hit 0.26 -7 0.22 'sine 2640 synth sine amod 410'
    master 0.5 15 -2
}

# A wooden lid creaks up and knocks back.
openBox() {
    swell 0 0 0.45 0.25 'sawtooth 42/105' highpass 500 equalizer 820 8q 18 equalizer 1430 8q 15 lowpass 2400
    notes 0.42 -1 $WOODBLOCK 'F,,4'
    hit 0.42 -4 0.14 'sine 200/110'
    master 0.7 20 -2
}

# A koto flourish and a spill of coins.
openTreasure() {
    notes 0 0 $KOTO "c d e g a [ec']12"
    notes 0.25 -4 $CELESTA "g' c'' a' d'' [c''e'']8"
    local coin
    for coin in 0.3:4700 0.39:5600 0.45:4200 0.56:6100 0.68:5100; do
        hit ${coin%:*} -13 0.16 "sine ${coin#*:} synth sine amod 890"
    done
    master 1.3 50
}
