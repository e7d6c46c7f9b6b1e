import plates

plates.add_decals(decal)
for location in plates.PLATES:
    icon(f"plate{location.title()}", f'MemoryPlate("{location}", .1)', turn=(-8, 14, 0))

for area in range(1, 5):
    icon(f"stage{area}Key", f"AreaKey({area}, .2)", turn=(-10, 10, -35))
icon("stage0Key", "OldKey(.14, Brass())", turn=(-15, 10, -35))
icon("magnifyingLens", "MagnifyingLens()", turn=(-75, 0, -45))
icon("cameraAndPhotoAlbum", "BoxCamera()", turn=(-18, 25, 0))
