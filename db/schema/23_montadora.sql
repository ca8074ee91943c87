-- The own company (the board assembler): one row in use, the first one, with its phones, bank
-- accounts and scanned documents. The child rows have no owner column: they all belong to that
-- one company, and the company form rewrites them on every save.
CREATE TABLE tb_Montadora_Quadro (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    dataCadastro TEXT,
    nomeFantasia TEXT,
    razaoSocial TEXT,
    cnpj TEXT,
    inscricaoMunicipal TEXT,
    inscricaoEstadual TEXT,
    respNome TEXT,
    respEmail TEXT,
    respCargoID INTEGER,
    respDD TEXT,
    respOperadoraID INTEGER,
    respTipoTelefoneID INTEGER,
    respTelefone TEXT,
    respObs TEXT,
    observacao TEXT,
    enderecoID INTEGER,
    numeroEndereco TEXT,
    complementoEndereco TEXT,
    site TEXT,
    email TEXT,
    facebook TEXT,
    skype TEXT
);

-- Files of an older structure hold a first cut of this table: their upgrade adds the columns
-- it lacked before this script runs, so the table is only made where it is missing.
CREATE TABLE IF NOT EXISTS tb_Telefone_Montadora (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ddNumero TEXT,
    telefone TEXT,
    tipoTelefoneID INTEGER,
    tipoOperadoraID INTEGER
);
CREATE INDEX IF NOT EXISTS ix_Telefone_Montadora_tipoTelefoneID ON tb_Telefone_Montadora (tipoTelefoneID);
CREATE INDEX IF NOT EXISTS ix_Telefone_Montadora_tipoOperadoraID ON tb_Telefone_Montadora (tipoOperadoraID);

CREATE TABLE tb_Conta_Bancaria_Montadora (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    bancoID INTEGER,
    agencia TEXT,
    conta TEXT,
    titular TEXT,
    cpfCNPJ TEXT
);
CREATE INDEX ix_Conta_Bancaria_Montadora_bancoID ON tb_Conta_Bancaria_Montadora (bancoID);

CREATE TABLE tb_DocDigitalizado_Montadora (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nomeOrigem TEXT,
    nomeAcesso TEXT,
    descricaoDocumento TEXT
);
