"""Reads the one kind of OpenEXR file that POV-Ray writes: half-float scanlines, zipped in blocks."""

import struct
import zlib

import numpy as np

_BLOCK_ROWS = 16


def _read_header(data):
    attributes, position = {}, 8
    while data[position]:
        name_end = data.index(0, position)
        type_end = data.index(0, name_end + 1)
        (size,) = struct.unpack_from("<i", data, type_end + 1)
        attributes[data[position:name_end]] = data[type_end + 5:type_end + 5 + size]
        position = type_end + 5 + size
    return attributes, position + 1


def _unzip(packed):
    deltas = np.frombuffer(zlib.decompress(packed), np.uint8).copy()
    deltas[1:] += 128
    return np.cumsum(deltas, dtype=np.uint8).reshape(2, -1).T.tobytes()


def read(path, rows, columns):
    """A window of the picture, as linear RGB or premultiplied RGBA."""
    data = path.read_bytes()
    attributes, table = _read_header(data)
    _, _, last_column, last_row = struct.unpack("<4i", attributes[b"dataWindow"])
    width, channels = last_column + 1, len(attributes[b"channels"]) // 18
    first_block = rows.start // _BLOCK_ROWS
    blocks = []
    for block in range(first_block, (rows.stop - 1) // _BLOCK_ROWS + 1):
        (offset,) = struct.unpack_from("<Q", data, table + 8 * block)
        top, size = struct.unpack_from("<2i", data, offset)
        packed = data[offset + 8:offset + 8 + size]
        plain_size = min(_BLOCK_ROWS, last_row + 1 - top) * width * channels * 2
        plain = packed if size == plain_size else _unzip(packed)
        blocks.append(np.frombuffer(plain, "<f2").reshape(-1, channels, width))
    skipped = first_block * _BLOCK_ROWS
    window = np.concatenate(blocks)[rows.start - skipped:rows.stop - skipped, ::-1, columns]  # stored as (A)BGR
    return np.nan_to_num(window.transpose(0, 2, 1).astype(np.float32), posinf=1000).clip(0)
