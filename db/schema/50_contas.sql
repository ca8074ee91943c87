-- Payables and receivables: one row per account; the person is the beneficiary of a payable and
-- the payer of a receivable. Values in currency units, rounded to the cent.
CREATE TABLE tb_Contas_Pagar (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoID INTEGER,
    referencia TEXT,
    valor REAL,
    beneficiarioID INTEGER,
    observacaoConta TEXT,
    orcamentoN TEXT,
    notaFiscalN TEXT
);

CREATE TABLE tb_Contas_Receber (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    descricaoID INTEGER,
    referencia TEXT,
    valor REAL,
    pagadorID INTEGER,
    observacaoConta TEXT,
    orcamentoN TEXT,
    notaFiscalN TEXT
);
