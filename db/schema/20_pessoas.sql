-- Persons: one tb_Pessoa row per party, one natural-person or legal-person row, and one row
-- per role the person holds. Every child row points to its person through pessoaID.
-- Dates are "yyyy-MM-dd" text (NULL: no date); Booleans 0/1.
CREATE TABLE tb_Pessoa (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    ativo INTEGER NOT NULL DEFAULT 1,
    tipoPessoa TEXT,
    dataHoraAlteracao TEXT,
    dataCadastro TEXT,
    nome TEXT,
    nome_NAOACENTO TEXT,
    enderecoID INTEGER,
    numeroEndereco TEXT,
    complementoEndereco TEXT,
    facebook TEXT,
    site TEXT,
    email TEXT,
    skype TEXT,
    observacao TEXT,
    funcRespPesID INTEGER,
    mostrarAgenda INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX ix_Pessoa_nome_NAOACENTO ON tb_Pessoa (nome_NAOACENTO);
CREATE INDEX ix_Pessoa_funcRespPesID ON tb_Pessoa (funcRespPesID);
CREATE INDEX ix_Pessoa_enderecoID ON tb_Pessoa (enderecoID);

CREATE TABLE tb_Pessoa_Fisica (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL,
    dataNascimento TEXT,
    cpf TEXT,
    sexo TEXT,
    rg TEXT,
    sspID INTEGER,
    dataExpedicao TEXT,
    naturalidadeID INTEGER,
    nacionalidadeID INTEGER,
    estadoCivilID INTEGER
);
CREATE UNIQUE INDEX ix_Pessoa_Fisica_pessoaID ON tb_Pessoa_Fisica (pessoaID);
CREATE INDEX ix_Pessoa_Fisica_cpf ON tb_Pessoa_Fisica (cpf);

CREATE TABLE tb_Pessoa_Juridica (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL,
    nomeFantasia TEXT,
    nomeFantasia_NAOACENTO TEXT,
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
    respObs TEXT
);
CREATE UNIQUE INDEX ix_Pessoa_Juridica_pessoaID ON tb_Pessoa_Juridica (pessoaID);
CREATE INDEX ix_Pessoa_Juridica_cnpj ON tb_Pessoa_Juridica (cnpj);
CREATE INDEX ix_Pessoa_Juridica_nomeFantasia_NAOACENTO ON tb_Pessoa_Juridica (nomeFantasia_NAOACENTO);

CREATE TABLE tb_Funcionario (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL,
    profissaoID INTEGER,
    salario REAL,
    dataAdmissao TEXT,
    dataDemissao TEXT,
    nomePai TEXT,
    nomeMae TEXT,
    nomeConjuge TEXT,
    ddConjuge TEXT,
    telefoneConjuge TEXT,
    tipoTelefoneConjugeID INTEGER,
    operadoraConjugeID INTEGER,
    emailConjuge TEXT,
    funcCargoObs TEXT,
    emailCorp TEXT
);
CREATE UNIQUE INDEX ix_Funcionario_pessoaID ON tb_Funcionario (pessoaID);

-- Role tables: a role is a row, so one person may hold several.
CREATE TABLE tb_Cliente (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL
);
CREATE UNIQUE INDEX ix_Cliente_pessoaID ON tb_Cliente (pessoaID);

CREATE TABLE tb_Fornecedor (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL
);
CREATE UNIQUE INDEX ix_Fornecedor_pessoaID ON tb_Fornecedor (pessoaID);

CREATE TABLE tb_Fabricante (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    pessoaID INTEGER NOT NULL
);
CREATE UNIQUE INDEX ix_Fabricante_pessoaID ON tb_Fabricante (pessoaID);
