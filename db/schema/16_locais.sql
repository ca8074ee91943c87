-- Places of an address: country, its states and their cities. Country 1 is the one whose postal
-- codes the postal-code service resolves.
CREATE TABLE IF NOT EXISTS tb_Pais (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomePais TEXT,
    nomePais_NAOACENTO TEXT,
    tipoSistema TEXT
);

CREATE TABLE IF NOT EXISTS tb_Estado (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    paisID INTEGER,
    siglaUF TEXT,
    nomeEstado TEXT,
    nomeEstado_NAOACENTO TEXT
);
CREATE INDEX IF NOT EXISTS ix_Estado_paisID ON tb_Estado (paisID);

CREATE TABLE IF NOT EXISTS tb_Cidade (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    estadoID INTEGER,
    nomeCidade TEXT,
    nomeCidade_NAOACENTO TEXT
);
-- The cities of one state in name order (accents do not move a name to the end), and a name
-- looked up within its state whatever its accents.
CREATE INDEX IF NOT EXISTS ix_Cidade_estadoID_nomeCidade_NAOACENTO ON tb_Cidade (estadoID, nomeCidade_NAOACENTO);
