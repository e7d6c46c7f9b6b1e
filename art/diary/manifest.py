# Every location's diary() pastes its snapshot into this picture.
picture("art/diary/open-book.jpg", panel((0, .022, 0), .7, facing=(0, 1, 0), distance=1.1))
