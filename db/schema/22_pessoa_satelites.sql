-- A person's satellites: phones, bank accounts, scanned documents and additional contacts,
-- each row keyed by the person's tb_Pessoa ID in pessoaID. The person form rewrites them on
-- every save; an additional contact is known over time by its guid.
CREATE TABLE tb_Telefone_Pessoa (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL,
    ddNumero TEXT,
    telefone TEXT,
    tipoTelefoneID INTEGER,
    tipoOperadoraID INTEGER
);
CREATE INDEX ix_Telefone_Pessoa_pessoaID ON tb_Telefone_Pessoa (pessoaID);
CREATE INDEX ix_Telefone_Pessoa_tipoTelefoneID ON tb_Telefone_Pessoa (tipoTelefoneID);
CREATE INDEX ix_Telefone_Pessoa_tipoOperadoraID ON tb_Telefone_Pessoa (tipoOperadoraID);

CREATE TABLE tb_Conta_Bancaria (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    bancoID INTEGER,
    pessoaID INTEGER NOT NULL,
    agencia TEXT,
    conta TEXT,
    titular TEXT,
    cpfCNPJ TEXT
);
CREATE INDEX ix_Conta_Bancaria_pessoaID ON tb_Conta_Bancaria (pessoaID);
CREATE INDEX ix_Conta_Bancaria_bancoID ON tb_Conta_Bancaria (bancoID);

CREATE TABLE tb_DocDigitalizado (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL,
    nomeOrigem TEXT,
    nomeAcesso TEXT,
    descricaoDocumento TEXT
);
CREATE INDEX ix_DocDigitalizado_pessoaID ON tb_DocDigitalizado (pessoaID);

CREATE TABLE tb_ContatoAdicional (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    nome TEXT,
    email TEXT,
    ddNumero TEXT,
    tipoTelefoneID INTEGER,
    tipoOperadoraID INTEGER,
    telefone TEXT,
    profissaoID INTEGER,
    pessoaID INTEGER NOT NULL,
    guid TEXT
);
CREATE INDEX ix_ContatoAdicional_pessoaID ON tb_ContatoAdicional (pessoaID);
CREATE INDEX ix_ContatoAdicional_guid ON tb_ContatoAdicional (guid);
CREATE INDEX ix_ContatoAdicional_profissaoID ON tb_ContatoAdicional (profissaoID);

-- Marital statuses offered by the person form, shown in ID order.
CREATE TABLE tb_Estado_Civil (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    estadoCivil TEXT
);
