-- Budgets: one tb_Orcamento row per number and revision, its lines (boards "P", services "S",
-- loose products "A") and, per line, the products or services it uses. Percentages are percent
-- numbers (32 means 32 %). The list columns (custoAdicional, topicoCustom, imgFotos,
-- descricaoCircuitos) hold rows joined by ";" and fields by "|".

-- Budget and assembly statuses: fixed rows, the program tests their IDs.
CREATE TABLE tb_Status (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoStatus TEXT
);

CREATE TABLE tb_Status_Montagem (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoStatus TEXT
);

CREATE TABLE tb_Orcamento (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    orcamentoN TEXT,
    revisao INTEGER NOT NULL DEFAULT 0,
    dataHoraAlteracao TEXT,
    funcRespOrcID INTEGER,
    funcRespOrcEdicaoID INTEGER,
    vendedorRespID INTEGER,
    statusID INTEGER,
    dataOrcamento TEXT,
    clienteID INTEGER,
    contatoAdicional TEXT,
    valorOrcamento REAL,
    custoAdicional TEXT,
    topicoCustom TEXT,
    projeto TEXT,
    projeto_NAOACENTO TEXT,
    projetistaResp TEXT,
    projetoPaisID INTEGER,
    projetoEstadoID INTEGER,
    projetoCidadeID INTEGER,
    projetoBairro TEXT,
    transporte TEXT,
    validadeDias INTEGER,
    complemento TEXT,
    fatorGeral REAL,
    imposto REAL,
    desconto REAL,
    observacao TEXT,
    prazoEntregaID INTEGER,
    garantia TEXT,
    descricaoPagamentoID INTEGER,
    imgFotos TEXT,
    incluirObs INTEGER NOT NULL DEFAULT 0,
    incluirCarta INTEGER NOT NULL DEFAULT 0,
    incluirCapa INTEGER NOT NULL DEFAULT 0,
    statusMontID INTEGER
);
CREATE INDEX ix_Orcamento_orcamentoN ON tb_Orcamento (orcamentoN, revisao);
CREATE INDEX ix_Orcamento_clienteID ON tb_Orcamento (clienteID);
CREATE INDEX ix_Orcamento_funcRespOrcID ON tb_Orcamento (funcRespOrcID);
CREATE INDEX ix_Orcamento_statusID ON tb_Orcamento (statusID);

CREATE TABLE tb_Orcamento_Itens_Descricao (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    orcamentoID INTEGER NOT NULL,
    ordemItem INTEGER,
    descricaoItem TEXT,
    valorCusto REAL,
    qtdeItem INTEGER,
    valorVenda REAL,
    fator REAL,
    folhaQD TEXT,
    descricaoCircuitos TEXT,
    observacao TEXT,
    tipo TEXT
);
CREATE INDEX ix_Orcamento_Itens_Descricao_orcamentoID ON tb_Orcamento_Itens_Descricao (orcamentoID, ordemItem);

CREATE TABLE tb_Orcamento_Itens_Detalhe (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    orcamentoDetalheID INTEGER NOT NULL,
    orcamentoID INTEGER NOT NULL,
    itemID INTEGER,
    qtde REAL,
    qtdeTotal REAL,
    ordemItem INTEGER,
    precoUnitario REAL,
    valorTotal REAL
);
-- Details by budget (and product within it), by line, and by product (deletion guard).
CREATE INDEX ix_Orcamento_Itens_Detalhe_orcamentoID ON tb_Orcamento_Itens_Detalhe (orcamentoID, itemID);
CREATE INDEX ix_Orcamento_Itens_Detalhe_linha ON tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, ordemItem);
CREATE INDEX ix_Orcamento_Itens_Detalhe_itemID ON tb_Orcamento_Itens_Detalhe (itemID);

-- Drawings and documents attached to a budget; the files live in the project folder.
CREATE TABLE tb_ProjetoDesenho (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    orcamentoID INTEGER NOT NULL,
    nomeOrigem TEXT,
    nomeAcesso TEXT,
    descricaoDocumento TEXT
);
CREATE INDEX ix_ProjetoDesenho_orcamentoID ON tb_ProjetoDesenho (orcamentoID);
