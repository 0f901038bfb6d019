// The names that assemblers reserve: a label cannot be one of them, in any
// case. Each list is lower case, its names between spaces. They were found
// by assembling a label of every name the assemblers know (and, for RGBDS,
// from its manual's keywords), so that a label that passes assembles.
#pragma once

#include <string_view>

namespace orvant {

// Z80 registers, conditions, instructions, directives and operators (Pasmo).
inline constexpr std::string_view kZ80Reserved =
    " a adc add af and b bc bit c call ccf cp cpd cpdr cpi cpir cpl d daa db de dec defb defined defl"
    " defm defs defw di djnz ds dw e ei else end endif endm endp eq equ ex exitm exx ge gt h halt"
    " high hl i if im in inc incbin include ind indr ini inir irp ix ixh ixl iy iyh iyl jp jr l ld"
    " ldd lddr ldi ldir le local low lt m macro mod nc ne neg nop not nul nz or org otdr otir out"
    " outd outi p pe po pop proc public push r rept res ret reti retn rl rla rlc rlca rld rr rra rrc"
    " rrca rrd rst sbc scf set shl shr sla sll sp sra srl sub xor z ";

// 6502 and 65816 instructions, and the registers and address sizes of ca65
// (ca65, xa; 64tass reserves "_" and every name that starts with "__").
inline constexpr std::string_view k6502Reserved =
    " _ a adc and asl bbr bbs bcc bcs beq bit bmi bne bpl bra brk brl bvc bvs clc cld cli clv cmp cop"
    " cpx cpy dec dex dey eor f inc inx iny jmp jsr lda ldx ldy lsr mvn mvp nop ora pea pei per pha"
    " phb phd phk php phx phy pla plb pld plp plx ply rep rmb rol ror rti rtl rts sbc sec sed sei sep"
    " smb sta stp stx sty stz tax tay tcd tcs tdc trb tsb tsc tsx txa txs txy tya tyx wai wdb x xba"
    " xce y z ";

// 6502 instructions: a label without a colon cannot be one (ACME).
inline constexpr std::string_view k6502Mnemonics =
    " adc and asl bcc bcs beq bit bmi bne bpl brk bvc bvs clc cld cli clv cmp cpx cpy dec dex dey eor"
    " inc inx iny jmp jsr lda ldx ldy lsr nop ora pha php pla plp rol ror rti rts sbc sec sed sei sta"
    " stx sty tax tay tsx txa txs tya ";

// x86 registers, instructions, size and other keywords (NASM; YASM also
// reserves every instruction).
inline constexpr std::string_view kX86Reserved =
    " __float16__ __float32__ __float64__ __float80e__ __float80m__ __float8__ __ilog2c__ __ilog2e__"
    " __ilog2f__ __ilog2w__ __infinity__ __nan__ __qnan__ __snan__ __utf16__ __utf16be__ __utf16le__"
    " __utf32__ __utf32be__ __utf32le__ a16 a32 a64 aaa aad aam aas abs absolute adc adcx add addpd"
    " addps addsd addss addsubpd addsubps adox aesdec aesdeclast aesenc aesenclast aesimc"
    " aeskeygenassist ah al align alignb and andn andnpd andnps andpd andps arpl asp at ax bextr bh"
    " bits bl blcfill blci blcic blcmsk blcs blendpd blendps blendvpd blendvps blsfill blsi blsic"
    " blsmsk blsr bnd bnd0 bnd1 bnd2 bnd3 bound bp bpl bsf bsr bswap bt btc btr bts bx byte bzhi call"
    " cbw cdq ch cl clac clc cld clflush clgi cli clts cmc cmova cmovae cmovb cmovbe cmovc cmove"
    " cmovg cmovge cmovl cmovle cmovna cmovnae cmovnb cmovnbe cmovnc cmovne cmovng cmovnge cmovnl"
    " cmovnle cmovno cmovnp cmovns cmovnz cmovo cmovp cmovpe cmovpo cmovs cmovz cmp cmpeqpd cmpeqps"
    " cmpeqsd cmpeqss cmplepd cmpleps cmplesd cmpless cmpltpd cmpltps cmpltsd cmpltss cmpneqpd"
    " cmpneqps cmpneqsd cmpneqss cmpnlepd cmpnleps cmpnlesd cmpnless cmpnltpd cmpnltps cmpnltsd"
    " cmpnltss cmpordpd cmpordps cmpordsd cmpordss cmppd cmpps cmpsb cmpsd cmpss cmpsw cmpunordpd"
    " cmpunordps cmpunordsd cmpunordss cmpxchg cmpxchg486 cmpxchg8b comisd comiss common cpu cpuid"
    " cr0 cr1 cr10 cr11 cr12 cr13 cr14 cr15 cr2 cr3 cr4 cr5 cr6 cr7 cr8 cr9 crc32 cs cvtdq2pd"
    " cvtdq2ps cvtpd2dq cvtpd2pi cvtpd2ps cvtpi2pd cvtpi2ps cvtps2dq cvtps2pd cvtps2pi cvtsd2si"
    " cvtsd2ss cvtsi2sd cvtsi2ss cvtss2sd cvtss2si cvttpd2dq cvttpd2pi cvttps2dq cvttps2pi cvttsd2si"
    " cvttss2si cwd cwde cx daa das db dd dec default dh di dil div divpd divps divsd divss dl do"
    " dppd dpps dq dr0 dr1 dr10 dr11 dr12 dr13 dr14 dr15 dr2 dr3 dr4 dr5 dr6 dr7 dr8 dr9 ds dt dw"
    " dword dx dy eax ebp ebx ecx edi edx emms enter equ es esi esp extern extractps extrq f2xm1 fabs"
    " fadd faddp far fbld fbstp fchs fclex fcmovb fcmovbe fcmove fcmovnb fcmovnbe fcmovne fcmovnu"
    " fcmovu fcom fcomi fcomip fcomp fcompp fcos fdecstp fdiv fdivp fdivr fdivrp femms ffree ffreep"
    " fiadd ficom ficomp fidiv fidivr fild fimul fincstp finit fist fistp fisttp fisub fisubr fld"
    " fld1 fldcw fldenv fldl2e fldl2t fldlg2 fldln2 fldpi fldt fldz float fmul fmulp fnclex fninit"
    " fnop fnsave fnstcw fnstenv fnstsw fpatan fprem fprem1 fptan frndint frstor fs fsave fscale"
    " fsetpm fsin fsincos fsqrt fst fstcw fstenv fstp fstpt fstsw fsub fsubp fsubr fsubrp ftst fucom"
    " fucomi fucomip fucomp fucompp fwait fxam fxch fxrstor fxsave fxtract fyl2x fyl2xp1 getsec"
    " global gs haddpd haddps hlt hsubpd hsubps ibts idiv imul in inc incbin insb insd insertps"
    " insertq insw int int03 int3 into invd invept invlpg invlpga invpcid invvpid iret iretd iretw ja"
    " jae jb jbe jc jcxz je jecxz jg jge jl jle jmp jna jnae jnb jnbe jnc jne jng jnge jnl jnle jno"
    " jnp jns jnz jo jp jpe jpo js jz k0 k1 k2 k3 k4 k5 k6 k7 lahf lar lddqu ldmxcsr lds lea leave"
    " les lfence lfs lgdt lgs lidt lldt lmsw loadall loadall286 lock lodsb lodsd lodsw long loop"
    " loope loopne loopnz loopz lsl lss ltr lzcnt maskmovdqu maskmovq maxpd maxps maxsd maxss mfence"
    " minpd minps minsd minss mm0 mm1 mm2 mm3 mm4 mm5 mm6 mm7 monitor montmul mov movapd movaps movbe"
    " movd movddup movdq2q movdqa movdqu movhlps movhpd movhps movlhps movlpd movlps movmskpd"
    " movmskps movntdq movntdqa movnti movntpd movntps movntq movntsd movntss movq movq2dq movsb"
    " movsd movshdup movsldup movss movsw movsx movupd movups movzx mpsadbw mul mulpd mulps mulsd"
    " mulss mulx mwait near neg nobnd nop nosplit not o16 o32 o64 or org orpd orps osp out outsb"
    " outsd outsw oword pabsb pabsd pabsw packssdw packsswb packusdw packuswb paddb paddd paddq"
    " paddsb paddsiw paddsw paddusb paddusw paddw palignr pand pandn pause paveb pavgb pavgusb pavgw"
    " pblendvb pblendw pclmulhqhqdq pclmulhqlqdq pclmullqhqdq pclmullqlqdq pclmulqdq pcmpeqb pcmpeqd"
    " pcmpeqq pcmpeqw pcmpestri pcmpestrm pcmpgtb pcmpgtd pcmpgtq pcmpgtw pcmpistri pcmpistrm pdep"
    " pdistib pext pextrb pextrd pextrw pf2id pf2iw pfacc pfadd pfcmpeq pfcmpge pfcmpgt pfmax pfmin"
    " pfmul pfnacc pfpnacc pfrcp pfrcpit1 pfrcpit2 pfrsqit1 pfrsqrt pfsub pfsubr phaddd phaddsw"
    " phaddw phminposuw phsubd phsubsw phsubw pi2fd pi2fw pinsrb pinsrd pinsrw pmachriw pmaddubsw"
    " pmaddwd pmagw pmaxsb pmaxsd pmaxsw pmaxub pmaxud pmaxuw pminsb pminsd pminsw pminub pminud"
    " pminuw pmovmskb pmovsxbd pmovsxbq pmovsxbw pmovsxdq pmovsxwd pmovsxwq pmovzxbd pmovzxbq"
    " pmovzxbw pmovzxdq pmovzxwd pmovzxwq pmuldq pmulhriw pmulhrsw pmulhrw pmulhrwc pmulhuw pmulhw"
    " pmulld pmullw pmuludq pmvgezb pmvlzb pmvnzb pmvzb pop popa popad popaw popcnt popf popfd popfw"
    " por prefetch prefetchnta prefetcht0 prefetcht1 prefetcht2 prefetchw psadbw pshufb pshufd"
    " pshufhw pshuflw pshufw psignb psignd psignw pslld pslldq psllq psllw psrad psraw psrld psrldq"
    " psrlq psrlw psubb psubd psubq psubsb psubsiw psubsw psubusb psubusw psubw pswapd ptest"
    " punpckhbw punpckhdq punpckhqdq punpckhwd punpcklbw punpckldq punpcklqdq punpcklwd push pusha"
    " pushad pushaw pushf pushfd pushfw pxor qword r10 r10b r10d r10w r11 r11b r11d r11w r12 r12b"
    " r12d r12w r13 r13b r13d r13w r14 r14b r14d r14w r15 r15b r15d r15w r8 r8b r8d r8w r9 r9b r9d"
    " r9w rax rbp rbx rcl rcpps rcpss rcr rcx rdi rdmsr rdpmc rdrand rdseed rdshr rdtsc rdtscp rdx"
    " rel rep repe repne repnz repz required resb resd reso resq rest resw resy ret retf retn rol ror"
    " rorx roundpd roundps roundsd roundss rsdc rsi rsldt rsm rsp rsqrtps rsqrtss rsts sahf sal salc"
    " sar sarx sbb scasb scasd scasw sectalign section seg segment segr6 segr7 seta setae setb setbe"
    " setc sete setg setge setl setle setna setnae setnb setnbe setnc setne setng setnge setnl setnle"
    " setno setnp setns setnz seto setp setpe setpo sets setz sfence sgdt sha1msg1 sha1msg2 sha1nexte"
    " sha1rnds4 sha256msg1 sha256msg2 sha256rnds2 shl shld shlx short shr shrd shrx shufpd shufps si"
    " sidt sil skinit sldt smi smint smintold smsw sp spl sqrtpd sqrtps sqrtsd sqrtss ss st0 st1 st2"
    " st3 st4 st5 st6 st7 stac static stc std stgi sti stmxcsr stosb stosd stosw str strict struc sub"
    " subpd subps subsd subss svdc svldt svts syscall sysenter sysexit sysret t1mskc test times tmm0"
    " tmm1 tmm2 tmm3 tmm4 tmm5 tmm6 tmm7 to tr0 tr1 tr2 tr3 tr4 tr5 tr6 tr7 tword tzcnt tzmsk ucomisd"
    " ucomiss ud1 ud2 umov unpckhpd unpckhps unpcklpd unpcklps vaddpd vaddps vaddsd vaddss vaddsubpd"
    " vaddsubps vaesdec vaesdeclast vaesenc vaesenclast vaesimc vaeskeygenassist vandnpd vandnps"
    " vandpd vandps vblendpd vblendps vblendvpd vblendvps vbroadcastf128 vbroadcasti128 vbroadcastsd"
    " vbroadcastss vcmpeq_ospd vcmpeq_osps vcmpeq_ossd vcmpeq_osss vcmpeq_uqpd vcmpeq_uqps"
    " vcmpeq_uqsd vcmpeq_uqss vcmpeq_uspd vcmpeq_usps vcmpeq_ussd vcmpeq_usss vcmpeqpd vcmpeqps"
    " vcmpeqsd vcmpeqss vcmpfalse_ospd vcmpfalse_osps vcmpfalse_ossd vcmpfalse_osss vcmpfalsepd"
    " vcmpfalseps vcmpfalsesd vcmpfalsess vcmpge_oqpd vcmpge_oqps vcmpge_oqsd vcmpge_oqss vcmpgepd"
    " vcmpgeps vcmpgesd vcmpgess vcmpgt_oqpd vcmpgt_oqps vcmpgt_oqsd vcmpgt_oqss vcmpgtpd vcmpgtps"
    " vcmpgtsd vcmpgtss vcmple_oqpd vcmple_oqps vcmple_oqsd vcmple_oqss vcmplepd vcmpleps vcmplesd"
    " vcmpless vcmplt_oqpd vcmplt_oqps vcmplt_oqsd vcmplt_oqss vcmpltpd vcmpltps vcmpltsd vcmpltss"
    " vcmpneq_oqpd vcmpneq_oqps vcmpneq_oqsd vcmpneq_oqss vcmpneq_ospd vcmpneq_osps vcmpneq_ossd"
    " vcmpneq_osss vcmpneq_uspd vcmpneq_usps vcmpneq_ussd vcmpneq_usss vcmpneqpd vcmpneqps vcmpneqsd"
    " vcmpneqss vcmpnge_uqpd vcmpnge_uqps vcmpnge_uqsd vcmpnge_uqss vcmpngepd vcmpngeps vcmpngesd"
    " vcmpngess vcmpngt_uqpd vcmpngt_uqps vcmpngt_uqsd vcmpngt_uqss vcmpngtpd vcmpngtps vcmpngtsd"
    " vcmpngtss vcmpnle_uqpd vcmpnle_uqps vcmpnle_uqsd vcmpnle_uqss vcmpnlepd vcmpnleps vcmpnlesd"
    " vcmpnless vcmpnlt_uqpd vcmpnlt_uqps vcmpnlt_uqsd vcmpnlt_uqss vcmpnltpd vcmpnltps vcmpnltsd"
    " vcmpnltss vcmpord_spd vcmpord_sps vcmpord_ssd vcmpord_sss vcmpordpd vcmpordps vcmpordsd"
    " vcmpordss vcmppd vcmpps vcmpsd vcmpss vcmptrue_uspd vcmptrue_usps vcmptrue_ussd vcmptrue_usss"
    " vcmptruepd vcmptrueps vcmptruesd vcmptruess vcmpunord_spd vcmpunord_sps vcmpunord_ssd"
    " vcmpunord_sss vcmpunordpd vcmpunordps vcmpunordsd vcmpunordss vcomisd vcomiss vcvtdq2pd"
    " vcvtdq2ps vcvtpd2dq vcvtpd2ps vcvtph2ps vcvtps2dq vcvtps2pd vcvtps2ph vcvtsd2si vcvtsd2ss"
    " vcvtsi2sd vcvtsi2ss vcvtss2sd vcvtss2si vcvttpd2dq vcvttps2dq vcvttsd2si vcvttss2si vdivpd"
    " vdivps vdivsd vdivss vdppd vdpps verr verw vextractf128 vextracti128 vextractps vfmadd132pd"
    " vfmadd132ps vfmadd132sd vfmadd132ss vfmadd213pd vfmadd213ps vfmadd213sd vfmadd213ss vfmadd231pd"
    " vfmadd231ps vfmadd231sd vfmadd231ss vfmaddpd vfmaddps vfmaddsd vfmaddss vfmaddsub132pd"
    " vfmaddsub132ps vfmaddsub213pd vfmaddsub213ps vfmaddsub231pd vfmaddsub231ps vfmaddsubpd"
    " vfmaddsubps vfmsub132pd vfmsub132ps vfmsub132sd vfmsub132ss vfmsub213pd vfmsub213ps vfmsub213sd"
    " vfmsub213ss vfmsub231pd vfmsub231ps vfmsub231sd vfmsub231ss vfmsubadd132pd vfmsubadd132ps"
    " vfmsubadd213pd vfmsubadd213ps vfmsubadd231pd vfmsubadd231ps vfmsubaddpd vfmsubaddps vfmsubpd"
    " vfmsubps vfmsubsd vfmsubss vfnmadd132pd vfnmadd132ps vfnmadd132sd vfnmadd132ss vfnmadd213pd"
    " vfnmadd213ps vfnmadd213sd vfnmadd213ss vfnmadd231pd vfnmadd231ps vfnmadd231sd vfnmadd231ss"
    " vfnmaddpd vfnmaddps vfnmaddsd vfnmaddss vfnmsub132pd vfnmsub132ps vfnmsub132sd vfnmsub132ss"
    " vfnmsub213pd vfnmsub213ps vfnmsub213sd vfnmsub213ss vfnmsub231pd vfnmsub231ps vfnmsub231sd"
    " vfnmsub231ss vfnmsubpd vfnmsubps vfnmsubsd vfnmsubss vfrczpd vfrczps vfrczsd vfrczss vgatherdpd"
    " vgatherdps vgatherqpd vgatherqps vhaddpd vhaddps vhsubpd vhsubps vinsertf128 vinserti128"
    " vinsertps vlddqu vldmxcsr vmaskmovdqu vmaskmovpd vmaskmovps vmaxpd vmaxps vmaxsd vmaxss vmcall"
    " vmclear vminpd vminps vminsd vminss vmlaunch vmload vmmcall vmovapd vmovaps vmovd vmovddup"
    " vmovdqa vmovdqu vmovhlps vmovhpd vmovhps vmovlhps vmovlpd vmovlps vmovmskpd vmovmskps vmovntdq"
    " vmovntdqa vmovntpd vmovntps vmovq vmovsd vmovshdup vmovsldup vmovss vmovupd vmovups vmpsadbw"
    " vmptrld vmptrst vmread vmresume vmrun vmsave vmulpd vmulps vmulsd vmulss vmwrite vmxoff vmxon"
    " vorpd vorps vpabsb vpabsd vpabsw vpackssdw vpacksswb vpackusdw vpackuswb vpaddb vpaddd vpaddq"
    " vpaddsb vpaddsw vpaddusb vpaddusw vpaddw vpalignr vpand vpandn vpavgb vpavgw vpblendd vpblendvb"
    " vpblendw vpbroadcastb vpbroadcastd vpbroadcastq vpbroadcastw vpclmulhqhqdq vpclmulhqlqdq"
    " vpclmullqhqdq vpclmullqlqdq vpclmulqdq vpcmov vpcmpeqb vpcmpeqd vpcmpeqq vpcmpeqw vpcmpestri"
    " vpcmpestrm vpcmpgtb vpcmpgtd vpcmpgtq vpcmpgtw vpcmpistri vpcmpistrm vpcomb vpcomd vpcomeqb"
    " vpcomeqd vpcomeqq vpcomequb vpcomequd vpcomequq vpcomequw vpcomeqw vpcomfalseb vpcomfalsed"
    " vpcomfalseq vpcomfalseub vpcomfalseud vpcomfalseuq vpcomfalseuw vpcomfalsew vpcomgeb vpcomged"
    " vpcomgeq vpcomgeub vpcomgeud vpcomgeuq vpcomgeuw vpcomgew vpcomgtb vpcomgtd vpcomgtq vpcomgtub"
    " vpcomgtud vpcomgtuq vpcomgtuw vpcomgtw vpcomleb vpcomled vpcomleq vpcomleub vpcomleud vpcomleuq"
    " vpcomleuw vpcomlew vpcomltb vpcomltd vpcomltq vpcomltub vpcomltud vpcomltuq vpcomltuw vpcomltw"
    " vpcomneb vpcomned vpcomneq vpcomneqb vpcomneqd vpcomneqq vpcomnequb vpcomnequd vpcomnequq"
    " vpcomnequw vpcomneqw vpcomneub vpcomneud vpcomneuq vpcomneuw vpcomnew vpcomq vpcomtrueb"
    " vpcomtrued vpcomtrueq vpcomtrueub vpcomtrueud vpcomtrueuq vpcomtrueuw vpcomtruew vpcomub"
    " vpcomud vpcomuq vpcomuw vpcomw vperm2f128 vperm2i128 vpermd vpermilpd vpermilps vpermpd vpermps"
    " vpermq vpextrb vpextrd vpextrq vpextrw vpgatherdd vpgatherdq vpgatherqd vpgatherqq vphaddbd"
    " vphaddbq vphaddbw vphaddd vphadddq vphaddsw vphaddubd vphaddubq vphaddubw vphaddudq vphadduwd"
    " vphadduwq vphaddw vphaddwd vphaddwq vphminposuw vphsubbw vphsubd vphsubdq vphsubsw vphsubw"
    " vphsubwd vpinsrb vpinsrd vpinsrq vpinsrw vpmacsdd vpmacsdqh vpmacsdql vpmacssdd vpmacssdqh"
    " vpmacssdql vpmacsswd vpmacssww vpmacswd vpmacsww vpmadcsswd vpmadcswd vpmaddubsw vpmaddwd"
    " vpmaskmovd vpmaskmovq vpmaxsb vpmaxsd vpmaxsw vpmaxub vpmaxud vpmaxuw vpminsb vpminsd vpminsw"
    " vpminub vpminud vpminuw vpmovmskb vpmovsxbd vpmovsxbq vpmovsxbw vpmovsxdq vpmovsxwd vpmovsxwq"
    " vpmovzxbd vpmovzxbq vpmovzxbw vpmovzxdq vpmovzxwd vpmovzxwq vpmuldq vpmulhrsw vpmulhuw vpmulhw"
    " vpmulld vpmullw vpmuludq vpor vpperm vprotb vprotd vprotq vprotw vpsadbw vpshab vpshad vpshaq"
    " vpshaw vpshlb vpshld vpshlq vpshlw vpshufb vpshufd vpshufhw vpshuflw vpsignb vpsignd vpsignw"
    " vpslld vpslldq vpsllq vpsllvd vpsllvq vpsllw vpsrad vpsravd vpsraw vpsrld vpsrldq vpsrlq"
    " vpsrlvd vpsrlvq vpsrlw vpsubb vpsubd vpsubq vpsubsb vpsubsw vpsubusb vpsubusw vpsubw vptest"
    " vpunpckhbw vpunpckhdq vpunpckhqdq vpunpckhwd vpunpcklbw vpunpckldq vpunpcklqdq vpunpcklwd vpxor"
    " vrcpps vrcpss vroundpd vroundps vroundsd vroundss vrsqrtps vrsqrtss vshufpd vshufps vsqrtpd"
    " vsqrtps vsqrtsd vsqrtss vstmxcsr vsubpd vsubps vsubsd vsubss vtestpd vtestps vucomisd vucomiss"
    " vunpckhpd vunpckhps vunpcklpd vunpcklps vxorpd vxorps vzeroall vzeroupper wait wbinvd word"
    " wrmsr wrshr wrt xabort xacquire xadd xbegin xbts xchg xcryptcbc xcryptcfb xcryptctr xcryptecb"
    " xcryptofb xend xgetbv xlatb xmm0 xmm1 xmm10 xmm11 xmm12 xmm13 xmm14 xmm15 xmm16 xmm17 xmm18"
    " xmm19 xmm2 xmm20 xmm21 xmm22 xmm23 xmm24 xmm25 xmm26 xmm27 xmm28 xmm29 xmm3 xmm30 xmm31 xmm4"
    " xmm5 xmm6 xmm7 xmm8 xmm9 xor xorpd xorps xrelease xrstor xsave xsaveopt xsetbv xsha1 xsha256"
    " xstore xstorerng xtest ymm0 ymm1 ymm10 ymm11 ymm12 ymm13 ymm14 ymm15 ymm16 ymm17 ymm18 ymm19"
    " ymm2 ymm20 ymm21 ymm22 ymm23 ymm24 ymm25 ymm26 ymm27 ymm28 ymm29 ymm3 ymm30 ymm31 ymm4 ymm5"
    " ymm6 ymm7 ymm8 ymm9 yword zmm0 zmm1 zmm10 zmm11 zmm12 zmm13 zmm14 zmm15 zmm16 zmm17 zmm18 zmm19"
    " zmm2 zmm20 zmm21 zmm22 zmm23 zmm24 zmm25 zmm26 zmm27 zmm28 zmm29 zmm3 zmm30 zmm31 zmm4 zmm5"
    " zmm6 zmm7 zmm8 zmm9 zword ";

// Symbols that avra defines.
inline constexpr std::string_view kAvrReserved =
    " __device__ __ram_size__ ";

// RGBDS's keywords (directives, instructions, registers, functions) and
// its predeclared symbols.
inline constexpr std::string_view kRgbdsReserved =
    " __iso_8601_local__ __iso_8601_utc__ __rgbds_major__ __rgbds_minor__ __rgbds_patch__"
    " __rgbds_rc__ __rgbds_version__ __scope__ __utc_day__ __utc_hour__ __utc_minute__ __utc_month__"
    " __utc_second__ __utc_year__ _narg _rs a acos adc add af align and asin assert atan atan2 b bank"
    " bc bit bitwidth break bytelen c call ccf ceil charcmp charlen charmap charsize charsub charval"
    " cos cp cpl d daa db de dec def di div dl ds dw e ei elif else endc endl endm endr endsection"
    " endu equ equs export fail fatal floor fmod for fragment h halt high hl hld hli hram if inc"
    " incbin incharmap include isconst jp jr l ld ldd ldh ldi load log low macro mul nc newcharmap"
    " nextu nop nz oam opt or pop popc popo pops pow print println purge push pushc pusho pushs rb"
    " readfile redef rept res ret reti revchar rl rla rlc rlca rom0 romx round rr rra rrc rrca"
    " rsreset rsset rst rw sbc scf section set setcharmap shift sin sizeof sla sp sra sram srl"
    " startof static_assert stop strbyte strcat strchar strcmp strfind strfmt strin strlen strlwr"
    " strrfind strrin strrpl strslice strsub strupr sub swap tan tzcount union vram warn wram0 wramx"
    " xor z ";

// C's and C++'s keywords, and the names <stddef.h> and the definition
// use; main, which a compiler expects to be a function.
inline constexpr std::string_view kCReserved =
    " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class"
    " compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype"
    " default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline"
    " int long main max_align_t mutable namespace new noexcept not not_eq null nullptr nullptr_t offsetof operator"
    " or or_eq private protected ptrdiff_t public register reinterpret_cast requires restrict return short signed"
    " size_t sizeof static static_assert static_cast struct switch template this thread_local throw true try"
    " typedef typeid typename typeof typeof_unqual union unsigned using virtual void volatile wchar_t while xor"
    " xor_eq _alignas _alignof _atomic _bitint _bool _complex _decimal128 _decimal32 _decimal64 _generic"
    " _imaginary _noreturn _static_assert _thread_local ";

}  // namespace orvant
