-- Header values shared by every workstation (company name, report header, logo and its
-- placement, main window background). One row in use: the first one.
CREATE TABLE tb_Configuracao (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    montadora TEXT,
    cabecalho TEXT,
    logoEsquerda INTEGER,
    logo TEXT,
    arqBackground TEXT
);
