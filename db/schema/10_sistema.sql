-- Structure version of the file; the program compares it with its own.
CREATE TABLE tb_BDVersion (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    VersionID INTEGER NOT NULL
);

-- One row of counters handed out by the program.
CREATE TABLE tb_GeneratorID (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    tb_Pessoa INTEGER,
    tb_Produto INTEGER,
    tb_Orcamento INTEGER
);
