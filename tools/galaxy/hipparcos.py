"""Reads the public-domain Hipparcos figures from the star files of Debian's kstars-data."""
import math
import struct
from dataclasses import dataclass
from pathlib import Path

LY_PER_PARSEC = 3.26156
RECORD = struct.Struct("<6i2h2s2B")
NAME_RECORD = struct.Struct("<8s32s")

# Equatorial (J2000) to galactic axes: toward the centre, along the rotation, toward the north pole.
TO_GALACTIC = ((-0.0548756, -0.8734371, -0.4838350),
               (0.4941094, -0.4448296, 0.7469822),
               (-0.8676661, -0.1980764, 0.4559838))

GREEK = {name[:3].lower(): name for name in """Alpha Beta Gamma Delta Epsilon Zeta Eta Theta Iota Kappa Lambda Mu Nu Xi
    Omicron Pi Rho Sigma Tau Upsilon Phi Chi Psi Omega""".split()}

# Taurus is left out: a name with " Tauri" would turn its star into a T Tauri star.
GENITIVES = dict(pair.replace("_", " ").split(":") for pair in """And:Andromedae Ant:Antliae Aps:Apodis Aqr:Aquarii
    Aql:Aquilae Ara:Arae Ari:Arietis Aur:Aurigae Boo:Bootis Cae:Caeli Cam:Camelopardalis Cnc:Cancri CVn:Canum
    CMa:Canis_Majoris CMi:Canis_Minoris Cap:Capricorni Car:Carinae Cas:Cassiopeiae Cen:Centauri Cep:Cephei Cet:Ceti
    Cha:Chamaeleontis Cir:Circini Col:Columbae Com:Comae CrA:Coronae_Australis CrB:Coronae_Borealis Crv:Corvi
    Crt:Crateris Cru:Crucis Cyg:Cygni Del:Delphini Dor:Doradus Dra:Draconis Equ:Equulei Eri:Eridani For:Fornacis
    Gem:Geminorum Gru:Gruis Her:Herculis Hor:Horologii Hya:Hydrae Hyi:Hydri Ind:Indi Lac:Lacertae Leo:Leonis
    LMi:Leonis_Minoris Lep:Leporis Lib:Librae Lup:Lupi Lyn:Lyncis Lyr:Lyrae Men:Mensae Mic:Microscopii Mon:Monocerotis
    Mus:Muscae Nor:Normae Oct:Octantis Oph:Ophiuchi Ori:Orionis Pav:Pavonis Peg:Pegasi Per:Persei Phe:Phoenicis
    Pic:Pictoris Psc:Piscium PsA:Piscis_Austrini Pup:Puppis Pyx:Pyxidis Ret:Reticuli Sge:Sagittae Sgr:Sagittarii
    Sco:Scorpii Scl:Sculptoris Sct:Scuti Ser:Serpentis Sex:Sextantis Tel:Telescopii Tri:Trianguli
    TrA:Trianguli_Australis Tuc:Tucanae UMa:Ursae_Majoris UMi:Ursae_Minoris Vel:Velorum Vir:Virginis Vol:Volantis
    Vul:Vulpeculae""".split())


@dataclass
class Measured:
    """One real star, in light years from Sol with y toward the galactic centre."""
    name: str
    x: float
    y: float
    height: float
    letter: str
    magnitude: float
    absolute_magnitude: float


def records(path, layout):
    data = Path(path).read_bytes()
    field_count, = struct.unpack_from("<h", data, 127)
    index = 129 + 16 * field_count
    index_size, = struct.unpack_from("<I", data, index)
    for entry in range(index_size):
        _, offset, count = struct.unpack_from("<3I", data, index + 4 + 12 * entry)
        for number in range(count):
            yield layout.unpack_from(data, offset + number * layout.size)


def display_name(bayer, proper):
    bayer, proper = (text.split(b"\0")[0].decode("latin-1").strip() for text in (bayer, proper))
    if proper and proper.replace(" ", "").isalpha() and proper.isascii():
        return proper
    letter, constellation = GREEK.get(bayer[:3].strip().lower()), GENITIVES.get(bayer[4:7])
    return f"{letter} {constellation}" if letter and constellation else ""


def measure(record, name):
    ra, dec, _, _, parallax, hd, magnitude, _, spectrum, _, _ = record
    letter = spectrum.decode("latin-1")[0]
    if parallax < 15 or letter not in "OBAFGKM" or not (name or hd > 0):
        return None
    parsecs = 10000 / parallax
    ra, dec = math.radians(ra * 15e-6), math.radians(dec * 1e-5)
    direction = (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec))
    centre, rotation, pole = (parsecs * LY_PER_PARSEC * sum(a * b for a, b in zip(row, direction))
                              for row in TO_GALACTIC)
    return Measured(name or f"HD {hd}", -rotation, centre, pole, letter, magnitude / 100,
                    magnitude / 100 - 5 * math.log10(parsecs / 10))


def read_stars(folder):
    """Every star with a usable distance and class, the brightest first."""
    folder = Path(folder)
    names = (display_name(*record) for record in records(folder / "starnames.dat", NAME_RECORD))
    stars = [measure(record, name) for record, name in zip(records(folder / "namedstars.dat", RECORD), names)]
    stars += [measure(record, "") for record in records(folder / "unnamedstars.dat", RECORD)]
    return sorted(filter(None, stars), key=lambda star: star.magnitude)
