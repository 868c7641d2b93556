"""Word lists for the names of sectors, stations and settled stars."""
from places import CHINA, FARM, FREE, HITECH, MILITARY, NONE, NOVA, PIRATES, ROCK, RUSSIAN, USA, WORKS

SECTORS = """Velar Oshin Tamris Kethra Ulmar Dravik Senna Yorrow Carin Ephra Mordan Quill Halcyn Brask Nivea Torvald
    Pyxa Lorne Azmar Feyla Gorrin Ishta Wend Rukba Orrin Sabik Thule Marrow Jadra Elgin Vosk Umbra Perrin Calyx Dunmar
    Hesper Ione Kalmar Lethe Myrr Nadur Ophir Pallas Rhune Skarn Tessel Urdan Vanth Solace Arden Brume Corvane Delve
    Eskar Fallow Grael Harrow Iskra Juniper Kestrel Lumen Mistral Norra Ostrel Prasine Quarrel Rimor Sagitar Tindra
    Ushant Verge Wyrm Xanthe Yarrow Zephyr Aldous Borea Cindra Dorado Ember Fenwick Gallan Hollis Indra Jorvik Kiln
    Larkin Maren Nocta Onyx Petrel Quasha Ravel Sorrel Tarn Ulyss""".split()

FOUNDERS = {
    RUSSIAN: """Leonov Titov Komarov Glushko Keldysh Chelomey Tsander Savitskaya Krikalev Polyakov Lomonosov Mendeleev
        Popov Sikorsky Tupolev Kapitsa Sakharov Zeldovich Bering Lazarev Dezhnev Nevsky Ladoga Baikal Vostok Zarya Rassvet
        Volga Yenisei Taimyr Onega Altai Pulkovo Kovalevskaya Lebedev Cherenkov Basov Yangel Belyayev Feoktistov Kamchatka
        Angara Pechora Valdai Shklovsky Bredikhin Kozyrev Tikhov Maksutov Vavilov Zhukovsky Chkalov Papanin""".split(),
    USA: """Armstrong Aldrin Collins Glenn Ride Jemison Goddard Hubble Sagan Leavitt Rubin Tombaugh Earhart Yeager Lovell
        Conrad Grissom Chaffee Resnik Onizuka Franklin Edison Feynman Shapley Hale Draper Cannon Mitchell Liberty Sequoia
        Dakota Hudson Denali Mojave Canaveral Palomar Arecibo Bluford Cernan Schirra Whitson Langley Ames Dryden Kuiper
        Shoemaker Banneker Vaughan Hamilton Roman Sierra Potomac Yukon Ozark Tahoe""".split(),
    CHINA: """Zhenghe Zhangheng Shoujing Xuesen Liwei Zhenyi Chongzhi Yixing Gande Shishen Tianhe Wentian Mengtian Yutu
        Zhurong Kunlun Taishan Huanghe Jiuquan Xichang Wenchang Dunhuang Luoyang Suzhou Hangzhou Qinglong Baihu Zhuque
        Xuanwu Beidou Yinhe Mingyue Chaoyang Fenghuang Qilin Penglai Longmen Jinsha Lanting Mozi Luban Cailun Bisheng
        Xuxiake Emei Wudang Dongting Poyang Yanling Haiyan Tianchi Yumen""".split(),
    FREE: """Kepler Tycho Huygens Cassini Herschel Messier Halley Piazzi Oort Lemaitre Raman Bhabha Chawla Sarabhai Biruni
        Sufi Battani Hypatia Magellan Nansen Tasman Cabral Dumont Verne Curie Noether Meitner Bohr Euler Gauss Volta Tesla
        Haven Concord Harmony Tranquil Wayfarer Lantern Amber Cobalt Saffron Juno Ithaca Zanzibar Timbuktu Kyoto Okada
        Mbeki Adeyemi Quiroga Ibarra Lindqvist Halloran Castell Marlowe Ferreira Nakamura Osei Valparaiso Reykjavik
        Samarkand Palmyra Carthage Tangier Lisbon Bergen Trieste Mombasa Cusco""".split(),
    PIRATES: """Cutlass Gallows Jackal Blackflag Viper Rook Scuttle Marauder Ransom Brigand Deadlight Corsair Grapnel Hyena
        Keelhaul Magpie Plunder Rustfang Skullcap Tortuga Vulture Wrecker""".split(),
    NONE: """Samaritan Lifeline Mercy Beacon Hearth Pilgrim Hermit Driftwood Waypoint Solitude Candle Anchor Shelter
        Vigil Nomad Stray Tinker Farthing Outrider Lodestar Cairn Hospice Wander Respite Thistle Bramble""".split(),
}

STATION_WORDS = {
    MILITARY: ["Bastion", "Garrison", "Arsenal", "Watch", "Keep"],
    HITECH: ["Institute", "Labs", "Array", "Orbital", "Academy"],
    NOVA: ["Port", "Exchange", "Market", "Terminal", "Hub"],
    FARM: ["Gardens", "Ring", "Harvest", "Commons", "Haven"],
    WORKS: ["Yards", "Works", "Foundry", "Refinery", "Dock"],
    ROCK: ["Mine", "Quarry", "Hollow", "Claim", "Outpost"],
}

# Settlers beyond the measured sky name their stars themselves.
STAR_ONSETS = "Al Bel Cor Dar El Far Gal Hal Il Jor Kal Lor Mar Nor Or Pel Ras Sel Tal Ul Val Yar Zan Ash Ith".split()
STAR_ENDINGS = "ana ara eth ion is ora una yra aris enna ios umi esh adis ovi antha emis ulon".split()

# Survey catalogues that faint dwarfs are numbered in, with the range of their numbers.
SURVEYS = [("Gliese", 10, 915), ("LHS", 1000, 3999), ("LTT", 1000, 9999), ("Ross", 10, 1069), ("Wolf", 10, 1566)]
