"""Everything that is pressed, opened, dropped or broken."""

from kit import *


def sfx(name, recipe, level=0):
    cue("sfx", name, recipe, level)


def lid(pitch=260, hinge=700, length=0.6):
    return room(mix(latch(), (0.12, creak(length, hinge)), (0.1 + length, wood(pitch, 0.2))))


def slide(length, low, high, stop):
    return room(mix(scrape(length, low, high) * 0.5, (length - 0.05, stop)))


def hatch():
    return mix(latch(1300), (0.1, slide(0.35, 300, 2200, wood(190, 0.18))))


def key_turn(pitch=1500):
    return room(mix(scrape(0.18, 1500, 6000, 90) * 0.3, (0.17, latch(pitch))))


def coin_in_slot():
    return room(mix(scrape(0.1, 3000, 9000) * 0.3, (0.1, coin() * 0.6), (0.4, metal(700, 0.15) * 0.5), (0.55, coin())))


def spark(length):
    return mix(click(4000), tone(length, 100, [0.5] * 14) * np.abs(noise(length, 5, 70)) * decay(length) * 0.6, metal(3800, 0.05) * 0.2)


def rush(length, low, high):
    return noise(length, low, high) * swell(length)


def siren():
    return tone(0.6, curve(0.6, 620, 900, 900, 620), (1, 0.3, 0.3)) * swell(0.6) ** 0.3


sfx("generic-accessDenied", lambda: tune(0.17, 196, 147, voice=lambda pitch: beep(pitch, 0.15, (1, 0.5, 0.4, 0.2, 0.2))), -3)
sfx("generic-accessGranted", lambda: room(tune(0.08, 587, 740, 880, 1175, voice=lambda pitch: bell(pitch, 0.6))), -2)
sfx("generic-beep", lambda: beep(880), -7)
sfx("generic-buttonIn", lambda: mix(click(2200), wood(520, 0.04)), -4)
sfx("generic-buttonOut", lambda: mix(click(3200), wood(760, 0.035)), -4)
sfx("generic-dialClick", lambda: mix(metal(2100, 0.03), (0.022, click(3500) * 0.6)), -4)
sfx("generic-doorLocked", lambda: room(every(0.13, 3, lambda: mix(metal(dice.uniform(700, 900), 0.08) * 0.6, wood(130, 0.13)))))
sfx("generic-doorUnlock", lambda: mix((0.22, key_turn(1000)), (0.46, room(thud(85)))))
sfx("generic-drawerOpen", lambda: slide(0.5, 150, 1400, wood(170, 0.16)))
sfx("generic-flashback", lambda: room(mix(noise(0.7, 1500, 9000) * decay(0.7, 0.03), thud(55, 0.6), bell(1760, 0.9) * 0.2), 1.5, 0.6), -2)
sfx("generic-keyHatchOpen", hatch)
sfx("generic-keyInsert", lambda: mix(scrape(0.2, 2500, 8000, 120) * 0.4, every(0.04, 5, lambda: metal(2900, 0.03) * 0.5)), -4)
sfx("generic-metalPlace", lambda: room(mix(metal(640, 0.22), (0.04, metal(910, 0.14) * 0.4), thud(130, 0.08) * 0.5)), -2)
sfx("generic-mouseClick", lambda: mix(click(3800, 0.01), (0.07, click(2900, 0.01) * 0.7)), -5)
sfx("generic-ouch", lambda: mix(noise(0.3, 3000, 9000) * decay(0.3) * 0.2, speak("Ow!", pace=0.9)))
sfx("generic-paper", lambda: rustle(0.42), -5)
sfx("generic-portal", lambda: (tone(6, 73.5, (1, 0.6, 0.3, 0.2)) + tone(6, 110.2, (0.6, 0.2)) + tone(6, 220.8) * 0.2
                               + noise(6, 500, 1400) * 0.5) * swell(6) ** 0.35)
sfx("generic-putDownBook", lambda: room(mix(rustle(0.12) * 0.4, (0.1, thud(120, 0.12)), (0.1, wood(240, 0.07) * 0.5))), -2)
sfx("generic-woodPlace", lambda: room(mix(wood(340), (0.05, wood(410, 0.06) * 0.35))), -2)
for number in range(1, 7):
    sfx(f"generic-stone{number}", lambda: slide(dice.uniform(0.16, 0.28), 90, dice.uniform(900, 1700), thud(dice.uniform(80, 120), 0.16)), -1)

sfx("hud-goBack", lambda: rush(0.22, 250, 1500), -14)
sfx("hud-takePhoto", lambda: mix(click(3000, 0.03), metal(1700, 0.04), (0.08, click(2000, 0.04)), (0.2, motor(0.35, 260) * 0.4)), -2)
sfx("inventory-open", lambda: mix(rustle(0.18, 1500), click(1800) * 0.8), -10)
sfx("inventory-close", lambda: mix(rustle(0.14, 1200), (0.13, wood(300, 0.05))), -10)
sfx("inventory-invalidUse", lambda: tune(0.11, 220, 175, voice=lambda pitch: wood(pitch, 0.16)), -6)
sfx("inventory-pickupItem", lambda: room(mix(rustle(0.12, 2000) * 0.5, (0.04, tune(0.09, 587, 880, voice=lambda pitch: bell(pitch, 0.5))))), -5)
sfx("locations-unlock", lambda: room(tune(0.14, 440, 587, 740, 880, voice=bell), 1, 0.4), -3)
sfx("notifications-show", lambda: room(bell(1175, 0.7)), -10)
sfx("notifications-clear", lambda: room(tune(0.07, 1175, 1480, voice=lambda pitch: bell(pitch, 0.5))), -4)

sfx("startingRoom-intro", lambda: mix(
    every(1.05, 13, lambda: mix(thud(48, 0.22), (0.28, thud(56, 0.18) * 0.7))),
    (tone(14, 2350) * 0.03 + noise(14, 200, 900) * 0.25) * swell(14) ** 0.5,
    (2, room(every(2.1, 4, lambda: beep(988, 0.12) * 0.08), 2, 1))), -2)
sfx("hub2-loading", lambda: room(mix(tone(1.1, curve(1.1, 60, 190, 280, 294), (1, 0.5, 0.3, 0.2)) * swell(1.1) * 0.4, (0.8, bell(587) * 0.4)), 1, 0.4), 3)
sfx("hub2-unloading", lambda: room(mix(latch(), tone(0.8, curve(0.8, 294, 130, 50), (1, 0.5, 0.3)) * decay(0.8, 0.02) * 0.5), 1, 0.4), 1)
sfx("hub-stairs", lambda: room(mix(scrape(3, 40, 500, 14), every(0.3, 10, lambda: thud(dice.uniform(55, 75), 0.35))), 1.8, 0.5), 1)
sfx("downstairsRoom-doorOpen", lambda: room(mix(latch(900), (0.1, creak(1, 420)), (0.3, rush(1.6, 200, 1500) * 0.4)), 1.2, 0.4))
sfx("flashbacks-neuronFlashback", lambda: room(mix(scatter(0.5, 14, lambda: spark(0.07)), rush(0.8, 800, 7000), thud(50, 0.6)), 1.2, 0.5), -5)

sfx("castle-boxOpen", lambda: lid(200, 520))
sfx("castle-doorSlide", lambda: room(slide(1.7, 45, 700, thud(52, 0.6) * 1.5), 1.3, 0.4), 2)
sfx("castle-platePlace", lambda: room(mix(metal(420, 0.5), (0.09, metal(424, 0.4) * 0.4), wood(200) * 0.6)), -2)
sfx("castle-shapePlace", lambda: slide(0.12, 200, 1500, wood(250)), -2)
sfx("castle-viceClick", lambda: mix(metal(1100, 0.05), click(2000)), -6)
sfx("hospital-cardInsert", lambda: mix(slide(0.2, 1500, 6000, click(1800, 0.03)), (0.35, beep(1319) * 0.4)), -4)
sfx("hospital-metalAbacus", lambda: room(mix(metal(1500, 0.12), (0.03, metal(1900, 0.08) * 0.5))), -4)
sfx("hospital-plateClick", lambda: latch(1900), -3)
sfx("house-computerLoginDenied", lambda: beep(165, 0.35, (1, 0, 0.33, 0, 0.2, 0, 0.14)), -4)
sfx("house-computerLoginGranted", lambda: room(tune(0.13, 392, 523, 659, 784, voice=bell), 1, 0.4), -2)
sfx("house-drawerDial", lambda: every(0.035, 3, lambda: metal(1700, 0.03)), -5)
sfx("school-invalid", lambda: beep(123, 0.45, (1, 0.7, 0.6, 0.5, 0.4, 0.3)), -4)
sfx("school-valid", lambda: room(tune(0.12, 784, 1047, voice=bell)), -2)
sfx("school-projectorPull", lambda: room(mix(rustle(0.8, 1400) * 0.6, every(0.045, 17, lambda: click(1800)), (0.8, latch(800)))), -1)

sfx("airport-briefcaseOpen", lambda: room(mix(latch(1900), (0.16, latch(1750)), (0.4, creak(0.25, 900) * 0.5))))
sfx("airport-scalesBeep", lambda: beep(1568, 0.07), -8)
sfx("airport-tapOn", lambda: mix(creak(0.16, 1900), click()), -6)
sfx("airport-tapOff", lambda: mix(creak(0.13, 1600), (0.13, thud(140, 0.08))), -6)
sfx("airport-water", lambda: water(2.4), -4)
sfx("arcade-coinsDrop", lambda: room(scatter(0.8, 11, coin)), -1)
sfx("arcade-gameStart", lambda: tune(0.09, 262, 330, 392, 523, 392, 523, 659, 784, 1047, voice=lambda pitch: beep(pitch, 0.1, (1, 0, 0.33, 0, 0.2))), -4)
sfx("arcade-noteInsert", lambda: mix(rustle(0.3) * 0.5, (0.15, motor(0.8, 190)), (0.95, click(1500, 0.03))), -4)
sfx("arcade-pressStart", lambda: tune(0.07, 659, 988, voice=lambda pitch: beep(pitch, 0.12, (1, 0, 0.33, 0, 0.2))), -5)
for number in range(1, 5):
    sfx(f"arcade-tillOpen{number}", lambda: mix(bell(dice.uniform(2000, 2200), 1) * 0.5, slide(0.25, 400, 3000, metal(380, 0.2)), (0.25, scatter(0.12, 4, coin) * 0.4)))
sfx("cinema-floorBoxOpen", lambda: lid(150, 380))
sfx("cinema-gumPlace", lambda: mix(scrape(0.25, 300, 1800, 60) * 0.5, scatter(0.2, 5, bubble)), -5)
sfx("cinema-tvOn", lambda: mix(click(1500, 0.03), thud(90, 0.15), (0.05, noise(0.6, 1500, 9000) * decay(0.6, 0.05))), -3)
sfx("tv", lambda: (noise(5, 400, 5000) + tone(5, 100, (0.1, 0.05, 0.05))) * swell(5) ** 0.05, -10)
sfx("temple-chestOpen", lambda: lid(170, 460, 0.7))
sfx("temple-chestClose", lambda: room(mix(creak(0.2, 460), (0.2, wood(140, 0.25)), (0.2, thud()))))
sfx("temple-coinInsert", coin_in_slot, -3)
sfx("temple-gongShort", lambda: room(mix(thud(90, 0.2), struck(116, 3, (1, 1.02, 1.52, 2.01, 2.47, 2.95, 3.6, 4.3, 5.2, 6.7, 8.1))), 1.2, 0.3), -1)
sfx("temple-padlockOpen", lambda: room(mix(latch(2000), (0.2, scatter(0.2, 3, lambda: metal(1400, 0.12))))), -1)
sfx("temple-waterSplash", lambda: room(mix(noise(0.7, 300, 5000) * decay(0.7, 0.03), water(1.2) * 0.8)), -1)

sfx("alley-cabinetOpen", lambda: room(mix(latch(900), (0.1, creak(0.5, 1100)))), -1)
sfx("alley-shutterSlide", lambda: room(mix(scrape(0.4, 200, 2500) * 0.4, every(0.045, 9, lambda: metal(dice.uniform(300, 480), 0.1) * 0.5))), -2)
sfx("alley-shuttersLocked", lambda: room(every(0.1, 3, lambda: metal(dice.uniform(170, 240), 0.3))))
sfx("alley-signPlace", lambda: room(mix(metal(520, 0.15), metal(2600, 0.12) * 0.3)), -3)
for number in range(1, 6):
    sfx(f"alley-lightFlicker{number}", lambda: spark(dice.uniform(0.09, 0.2)), -13)
sfx("bar-pokerBoxOpen", lambda: mix(lid(330, 900, 0.3), (0.35, scatter(0.2, 6, lambda: wood(1700, 0.03)) * 0.5)), -1)
for number in range(15):
    note = "CDEFGAB"[number % 7] + str(4 + number // 7)
    sfx(f"bar-piano-{number + 1}", lambda note=note: room(perform([(0, 0.9, note, 90, 0)], 1.4)))
sfx("office-clockTick", lambda: mix(wood(1300, 0.025), click(4000, 0.008)), -6)
sfx("office-coinInsert", coin_in_slot, -3)
sfx("office-discInsert", lambda: mix(slide(0.2, 800, 4000, latch(900)), (0.45, every(0.16, 5, lambda: motor(0.1, 150) * 0.6))), -3)
sfx("office-printing", lambda: room(mix(motor(2.2, 95) * 0.6, every(0.36, 5, lambda: motor(0.24, 330)), (1.9, rustle(0.4) * 0.6))), -3)
sfx("office-vendingButton", lambda: mix(wood(600, 0.04), beep(1047, 0.07) * 0.4), -5)
sfx("office-vendingMachineDrop", lambda: room(mix(motor(0.7, 80) * 0.6, (0.7, metal(190, 0.3)), (0.88, thud()), (0.9, metal(900, 0.2) * 0.5))))
sfx("restaurant-boltCutters", lambda: room(mix(creak(0.2, 1300) * 0.6, (0.2, metal(1700, 0.3) * 1.5), (0.35, scatter(0.4, 9, lambda: metal(2300, 0.1)) * 0.5))))
sfx("restaurant-chain", lambda: room(scatter(0.5, 16, lambda: metal(dice.uniform(1700, 2900), 0.1))), -3)
sfx("restaurant-dustOff", lambda: every(0.2, 2, lambda: rush(0.2, 1200, 6000)), -8)
sfx("restaurant-pepperPour", lambda: every(0.17, 5, lambda: rustle(0.11, 7000)), -7)

sfx("cell-cellDoor", lambda: room(slide(1.1, 120, 2200, metal(140, 0.9) * 1.5), 1.2, 0.4), 1)
sfx("cell-chestOpen", lambda: room(mix(creak(0.6, 950), (0.6, metal(230, 0.4)))), -1)
sfx("cell-chestUnlock", lambda: key_turn(850))
sfx("cell-cookieAlarm", siren, 2)
sfx("cell-cookieAlarmFromSpeaker", lambda: room(band(np.tanh(3 * siren()), 700, 2600), 1.5, 0.5), 2)
sfx("cell-cookieJarOpen", lambda: room(mix(scrape(0.1, 1500, 5000) * 0.3, (0.08, metal(1350, 0.18)))), -4)
sfx("cell-doorBolt", lambda: room(slide(0.2, 600, 4000, metal(330, 0.35)), 0.9, 0.3))
sfx("cell-handcuffsUnlock", lambda: mix(key_turn(2400), (0.3, every(0.025, 8, lambda: metal(3000, 0.02) * 0.5))), -2)
sfx("cell-panelUnscrewed", lambda: room(mix(every(0.3, 4, lambda: creak(0.17, 2100)), (1.25, metal(360, 0.4)))), -2)
sfx("cell-tapePlace", lambda: mix(scrape(0.45, 900, 6000, 300), (0.45, click(2500, 0.04))), -5)
sfx("court-rightWallSmash", lambda: room(mix(thud(), noise(0.25, 1500, 10000) * decay(0.25), scatter(0.6, 26, lambda: metal(dice.uniform(2200, 6000), 0.15) * 0.4)), 1, 0.3), 1)
sfx("hotel-crateOpen", lambda: room(mix(creak(0.5, 330), (0.45, scatter(0.15, 9, lambda: wood(dice.uniform(300, 900), 0.07))), (0.85, wood(130, 0.25)))))
sfx("hotel-liftCall", lambda: room(mix(latch(600), (0.1, motor(2.6, 62)))), -3)
sfx("hotel-liftDing", lambda: room(bell(1319, 1)), -6)
sfx("hotel-liftOpen", lambda: mix(room(bell(1047)) * 0.4, (0.3, motor(1.2, 85) * 0.6), (0.3, slide(1.2, 150, 1400, thud(90, 0.2) * 0.6))), -2)
sfx("hotel-parcelBoxButton", lambda: mix(click(2600), beep(1245, 0.06) * 0.5), -6)
sfx("hotel-parcelBoxOpen", lambda: mix(motor(0.35, 210) * 0.6, (0.3, lid(380, 1200, 0.35))), -1)
sfx("underpass-jumperSplash", lambda: room(mix(thud(110, 0.2), noise(0.4, 200, 2500) * decay(0.4, 0.02), scatter(0.9, 22, bubble)), 1.4, 0.4), -1)
