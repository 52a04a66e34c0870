// NAND-NAND: 12 Gatter, 28 Gattereingänge, 3 Ebenen
module schaltung (A, B, Ci, S, Co);
  input A, B, Ci;
  output S, Co;
  wire g1, g2, g3, g4, g5, g6, g7, g8, g9, g10;

  nand (g1, A, A);
  nand (g2, B, B);
  nand (g3, Ci, Ci);
  nand (g4, g1, g2, Ci);
  nand (g5, g1, B, g3);
  nand (g6, A, g2, g3);
  nand (g7, A, B, Ci);
  nand (g8, B, Ci);
  nand (g9, A, Ci);
  nand (g10, A, B);
  nand (S, g4, g5, g6, g7);
  nand (Co, g8, g9, g10);
endmodule
